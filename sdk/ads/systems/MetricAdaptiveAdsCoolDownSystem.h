#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "sdk/ads/impressions/CoreMediatorImpressionData.h"
#include "sdk/ads/systems/IAdsCoolDownSystem.h"

namespace ZRAds::Ads {

// Show rules without timers: the player ad score (PlayerAdScoreCalculator) against the location's
// threshold for the n-th interstitial opportunity of the run, the last threshold once the list is
// used up. Keeps the count and revenue of paid interstitial impressions in the ads bucket, against
// which the loaded ad's value is measured.
class MetricAdaptiveAdsCoolDownSystem final : public IAdsCoolDownSystem {
public:
    // Listens to paid impressions at once.
    MetricAdaptiveAdsCoolDownSystem();

    [[nodiscard]] CoolDownAnswer CheckIntLocationAndCoolDown(const std::string& location, bool isConsecutiveAd,
                                                             double impressionRevenue, bool isProviderNoFill,
                                                             bool skipCooldown) override;
    void Dispose() override;

private:
    static void SetIntImpressionsDataToBucket(const CoreMediatorImpressionData& impressionData);

    std::int32_t m_numIntLocationsReached = 0;
    ZRCore::Subscription m_revenuePaid;
};

}  // namespace ZRAds::Ads
