#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/MonoBehaviour.h"
#include "sdk/ads/AdsProviderBase.h"

namespace ZRAds::Ads {

// The single owner of advertising: keeps the ad systems and the providers they use, and serves
// interstitials, rewarded videos, banners and native ads.
class AdsManager : public engine::MonoBehaviour {
public:
    enum class VideoResult : std::int32_t { Failed = 0, FailedNoInternet = 1, Skipped = 2, Finished = 3 };

    // Whether an interstitial would show at the location now.
    [[nodiscard]] bool CanShowInterstitial(const std::string& location, bool skipCoolDown);
    void TryToShowInterstitial(const std::string& location, std::function<void()> onFinish, bool skipCoolDown);
    void ShowRewardAdAd(const std::string& location, std::function<void(VideoResult)> onFinish);
    template <typename T>
    void ShowNativeAd(const std::string& /*location*/, T* /*nativeObject*/,
                      std::function<void()> /*onAdShowCompleted*/) {}

    void EnableBannerAds(bool enabled);
    [[nodiscard]] bool GetBannerAdsEnabled() const;
    // Pixels.
    [[nodiscard]] float GetBannersHeight() const;
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerBackgroundColor(const engine::Color& color);

    // The providers that at least one ad system uses, no two with the same provider name.
    [[nodiscard]] const std::vector<AdsProviderBase*>& GetProvidersInProject() const noexcept {
        return m_providersToUse;
    }

private:
    std::vector<AdsProviderBase*> m_providersToUse;
};

}  // namespace ZRAds::Ads
