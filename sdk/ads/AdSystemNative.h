#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdSystemBase.h"

namespace ZRAds::Ads {

// The native-ad system: its providers come from the settings' Native list.
class AdSystemNative : public AdSystemBase {
public:
    [[nodiscard]] std::string SystemName() const override { return "Native"; }
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Native();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealNatives); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;

    // gap: loading and showing native ads.
    void ShowNativeAd(const std::string& location, void* nativeView, std::function<void()> onAdShowCompleted);
};

}  // namespace ZRAds::Ads
