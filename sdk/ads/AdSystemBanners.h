#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "sdk/ads/AdSystemBase.h"
#include "sdk/ads/BannerLayout.h"

namespace ZRAds::Ads {

// The banner system: its providers come from the settings' Banner list. Size, position and
// background colour go to every provider of the waterfall; the system keeps no copy.
class AdSystemBanners : public AdSystemBase {
public:
    using BannerSize = Ads::BannerSize;
    using BannerPosition = Ads::BannerPosition;

    [[nodiscard]] std::string SystemName() const override { return "Banners"; }
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Banner();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealBanners); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;

    // gap: loading, showing and reloading banners.
    void EnableBannerAds(bool enabled) { m_bannerAdsEnabled = enabled; }
    // The system's switch and the game's banner switch are both on.
    [[nodiscard]] bool BannersEnabled() const noexcept { return m_adsEnabled && m_bannerAdsEnabled; }
    // Pixels; 0 before the providers are initialised.
    [[nodiscard]] virtual float GetBannerHeight() const { return m_maxBannersHeight; }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(const engine::Color& color);

private:
    bool m_bannerAdsEnabled = false;
    float m_maxBannersHeight = 0.0f;
};

}  // namespace ZRAds::Ads
