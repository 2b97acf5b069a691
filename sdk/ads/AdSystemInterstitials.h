#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdSystemBase.h"

namespace ZRAds::Ads {

// The interstitial system: its providers come from the settings' Interstitial list.
class AdSystemInterstitials : public AdSystemBase {
public:
    [[nodiscard]] std::string SystemName() const override { return "Interstitials"; }
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Interstitial();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealInterstial); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;
    void SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) override;

    // gap: the show rules. Until they exist no interstitial may show.
    [[nodiscard]] bool CanShowInterstitial(const std::string& location, bool skipCoolDown) const;
    // gap: the show path. Until it exists no ad is shown and the requester continues at once.
    void TryToShowInterstitial(const std::string& location, std::function<void()> onFinish, bool skipCoolDown);
};

}  // namespace ZRAds::Ads
