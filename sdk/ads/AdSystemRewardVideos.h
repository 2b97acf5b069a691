#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdSystemBase.h"
#include "sdk/ads/VideoResult.h"

namespace ZRAds::Ads {

// The rewarded-video system: its providers come from the settings' Reward list.
class AdSystemRewardVideos : public AdSystemBase {
public:
    [[nodiscard]] std::string SystemName() const override { return "Reward Videos"; }
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Reward();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealRewards); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;
    void SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) override;

    // gap: the show path. Until it exists every request fails at once.
    void ShowRewardAd(const std::string& location, std::function<void(VideoResult)> onFinish);
};

}  // namespace ZRAds::Ads
