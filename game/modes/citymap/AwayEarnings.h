#pragma once
// The money the city map holds after a time away: a share of one level's earnings, accrued
// linearly up to a cap over the maximum time away, on top of the coins left at the last visit.
// Integer arithmetic except where the accrued share is taken.

#include <cstdint>

class AwayEarnings {
public:
    struct Inputs {
        std::int64_t secondsAway = 0;
        int moneyLeft = 0;
        int levelIndex = 0;  // the progress level, 0-based
        int baseEarnings = 0;
        float earningsModifier = 0.0f;
        float percentageOfLevelEarnings = 0.4f;
        int minTimeAwayMs = 5000;
        int maxTimeAwayMs = 60000;
    };

    AwayEarnings() = delete;

    // A time away below 0 (a clock set back) counts as 0; a maximum time away under a second
    // accrues the whole cap at once.
    [[nodiscard]] static int Cash(const Inputs& in) noexcept;
    // The coin amount of one level, as the level complete screen pays it.
    [[nodiscard]] static int LevelEarnings(int levelIndex, int baseEarnings, float earningsModifier) noexcept;
};
