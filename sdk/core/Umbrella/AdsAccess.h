#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Json/JsonValue.h"

namespace ZRCore {

// The ads part of the facade. Every operation is guarded: without an ads manager the queries answer
// false or 0, the commands do nothing, and the show callbacks are never called. IsAdShowing needs
// no manager.
class Umbrella::AdsAccess {
public:
    explicit AdsAccess(ZRAds::Ads::AdsManager* adsManager);

    [[nodiscard]] bool CanShowInterstitialAd(const std::string& location);
    void ShowInterstitialAd(const std::string& location, std::function<void()> interstitialFinished);
    void ShowRewardAd(const std::string& location,
                      std::function<void(ZRAds::Ads::AdsManager::VideoResult)> rewardAdFinished);
    template <typename T>
    void ShowNativeAd(const std::string& location, T* nativeObject, std::function<void()> onAdShowCompleted) {
        if (m_adsManager) m_adsManager->ShowNativeAd<T>(location, nativeObject, std::move(onAdShowCompleted));
    }

    void SetBannerAdsEnabled(bool enabled);
    [[nodiscard]] bool GetBannerAdsEnabled() const;
    [[nodiscard]] float GetBannersHeight() const;
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerBackgroundColor(const engine::Color& color);

    // True while a full-screen ad shows.
    [[nodiscard]] static bool IsAdShowing() noexcept;
    // Provider name to that provider's waterfall status, over the providers in use in their order,
    // skipping those without a status. None when no provider has one; an empty table without an ads
    // manager.
    [[nodiscard]] std::optional<Utils::JsonObject> GetProvidersWaterfallStatus() const;

private:
    engine::Ref<ZRAds::Ads::AdsManager> m_adsManager;
};

}  // namespace ZRCore
