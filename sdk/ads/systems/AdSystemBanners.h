#pragma once
// The banner system: keeps a banner on screen while the game has banners switched on. It loads the
// banner through the provider that wins the banner waterfall, shows a background strip behind it
// once loaded, checks again for a better provider after a reload delay in real time that starts at
// 10 s, doubles after each check and is back to 10 s after each load, and takes the banner down
// while another provider's full-screen ad plays, restoring it afterwards. Layouts hear of changes
// through OnBannersStatusChangedEvent. Its providers come from the settings' Banner list; size,
// position and background colour go to every provider of the waterfall and the system keeps no
// copy. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/Color.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/BannerLayout.h"
#include "sdk/ads/systems/AdSystemBase.h"

namespace ZRAds::Ads {

class AdSystemBanners : public AdSystemBase {
public:
    using BannerSize = Ads::BannerSize;
    using BannerPosition = Ads::BannerPosition;

    // Seconds of the first reload delay.
    static constexpr float AD_RELOAD_WAIT_TIME = 10.0f;

    AdSystemBanners() = default;
    ~AdSystemBanners() override;

    [[nodiscard]] std::string SystemName() const override { return "Banners"; }
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Banner();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealBanners); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;
    void SetAdsEnabled(bool enabled) override;

    // The game's banner switch; dropped while a full-screen ad shows.
    void EnableBannerAds(bool enabled);
    // The system's switch and the game's banner switch are both on.
    [[nodiscard]] bool BannersEnabled() const noexcept { return m_adsEnabled && m_bannerAdsEnabled; }
    // Pixels; 0 before the providers are initialised.
    [[nodiscard]] virtual float GetBannerHeight() const { return m_maxBannersHeight; }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(const engine::Color& color);

private:
    void LoadBanner();
    void DestroyBanner();
    void ShowBannerBackground();
    void StartReloadCheck();
    void StopReloadCheck();
    [[nodiscard]] engine::Routine WaitAndLoadBanner();

    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);
    void OnBannerClicked();
    void OnBannerScreenPresented();
    void OnBannerScreenDismissed();
    void OnFullscreenAdStarted(const std::string& providerName);
    void OnFullscreenAdFinished(AdType adType);

    bool m_initialised = false;
    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_bannerLoaded = false;
    bool m_bannerDestroyedOnAdPlayed = false;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    float m_maxBannersHeight = 0.0f;
    engine::Ref<engine::GameObject> m_bannerBackground;
    engine::Coroutine m_reloadRoutine;
    ZRCore::Subscription m_showBackgroundOnLoad;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace ZRAds::Ads
