#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/maths/Color.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/base/Json/JsonValue.h"
#include "sdk/core/Umbrella.h"

namespace ZRCore {

// The ads part of the facade. Every operation is guarded: without an ads manager the queries answer
// false or 0, the commands do nothing, and the show callbacks are never called. IsAdShowing needs
// no manager. The requests the game makes are virtual, so that a stand-in published in their place
// can record and answer them.
class Umbrella::AdsAccess {
public:
    explicit AdsAccess(ZRAds::Ads::AdsManager* adsManager);
    AdsAccess(const AdsAccess&) = delete;
    AdsAccess& operator=(const AdsAccess&) = delete;
    virtual ~AdsAccess() = default;

    // Whether requests reach an ads manager; without one nothing would ever answer them.
    [[nodiscard]] virtual bool HasAdsManager() const;
    [[nodiscard]] virtual bool CanShowInterstitialAd(const std::string& location);
    virtual void ShowInterstitialAd(const std::string& location, std::function<void()> interstitialFinished);
    virtual void ShowRewardAd(const std::string& location,
                              std::function<void(ZRAds::Ads::AdsManager::VideoResult)> rewardAdFinished);
    template <typename T>
    void ShowNativeAd(const std::string& location, T* nativeObject, std::function<void()> onAdShowCompleted) {
        if (m_adsManager) m_adsManager->ShowNativeAd<T>(location, nativeObject, std::move(onAdShowCompleted));
    }

    virtual void SetBannerAdsEnabled(bool enabled);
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
