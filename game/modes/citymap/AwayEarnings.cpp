#include "game/modes/citymap/AwayEarnings.h"

#include <algorithm>
#include <cmath>

int AwayEarnings::LevelEarnings(int levelIndex, int baseEarnings, float earningsModifier) noexcept {
    return static_cast<int>(
        std::floor(earningsModifier * static_cast<float>(levelIndex + 1) + static_cast<float>(baseEarnings)));
}

int AwayEarnings::Cash(const Inputs& in) noexcept {
    // A clock set back must not take earnings away.
    const std::int64_t away = std::max<std::int64_t>(0, in.secondsAway);
    if (in.moneyLeft <= 0 && away <= in.minTimeAwayMs / 1000) return 0;
    const int cap = static_cast<int>(static_cast<float>(LevelEarnings(in.levelIndex, in.baseEarnings,
                                                                      in.earningsModifier)) *
                                     in.percentageOfLevelEarnings);
    const int maxAway = in.maxTimeAwayMs / 1000;
    // Under a whole second the division by it would divide by zero: the cap accrues at once.
    const int accrued = maxAway <= 0 ? cap
                                     : static_cast<int>(static_cast<float>(std::min<std::int64_t>(away, maxAway)) /
                                                        static_cast<float>(maxAway) * static_cast<float>(cap));
    return static_cast<int>(std::min<std::int64_t>(cap, std::int64_t{in.moneyLeft} + accrued));
}
