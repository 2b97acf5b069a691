#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/Stats/TimeEvent.h"
#include "sdk/settings/AdsSettings.h"

namespace ZRAds::Ads {

// The player ad score: a weighted sum of ratios in [0, 1] that fall as the recent play time goes to
// ads and rise with the value of the ad about to be shown. Windows are the usage statistics'
// timeline of ads and pauses, ending now on the device clock; durations are milliseconds.
class PlayerAdScoreCalculator {
public:
    PlayerAdScoreCalculator() = delete;

    // Each coefficient adds its ratio times its share of the total weight, rounded to 2 decimals;
    // not a number when every weight is 0.
    [[nodiscard]] static double CalculatePlayerAdScore(const ZRGameSettings::AdsPlayerAdScore& settings,
                                                       double impressionRevenue);
    [[nodiscard]] static double CalculateMetricAdScore(const ZRGameSettings::AdsScoreCoeficient& coefficient,
                                                       double totalWeight,
                                                       const ZRGameSettings::AdsPlayerAdScore& settings,
                                                       double impressionRevenue);
    // 0 for a metric text that names no metric.
    [[nodiscard]] static double CalculateMetricRatio(const ZRGameSettings::AdsScoreCoeficient& coefficient,
                                                     const ZRGameSettings::AdsPlayerAdScore& settings,
                                                     double impressionRevenue);
    // One less the share of the window spent in interstitials, where a session shorter than the
    // window counts up to maxAdTimeCompensation of the missing time as ad time.
    [[nodiscard]] static double CalculateAdPlayRatio(std::int64_t windowLength, std::int64_t maxAdTimeCompensation);
    // One less the share of the window spent in rewarded videos.
    [[nodiscard]] static double CalculateRewardAdPlayRatio(std::int64_t windowLength);
    // The revenue against the average interstitial revenue so far, times the weight, at most 1.
    [[nodiscard]] static double CalculateLoadedAdRelativeValueRatio(double impressionRevenue, float relativeWeight);
    // The time events of the type spent inside [windowStart, windowEnd].
    [[nodiscard]] static std::int64_t GetEventTotalDuration(const std::vector<ZRCore::Stats::TimeEvent>& timeline,
                                                            ZRCore::Stats::TimeEventType type,
                                                            std::int64_t windowStart, std::int64_t windowEnd);
};

}  // namespace ZRAds::Ads
