#pragma once

#include <cstdint>

namespace ZRAds {

// What a player-ad-score coefficient measures: the ad play ratio, the rewarded ad play ratio, or
// the loaded ad's value relative to the average interstitial.
enum class AdScoreMetric : std::int32_t { APR = 0, RAPR = 1, LARV = 2 };

}  // namespace ZRAds
