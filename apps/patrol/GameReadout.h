#pragma once
// The numbers a player reads off the game's screens: the level, the money and the level's
// progress bar. Neutral values (0, empty) before the game scene has them.

#include <cstdint>
#include <string>

class GameReadout {
public:
    GameReadout() = delete;

    [[nodiscard]] static int LevelIndex();
    [[nodiscard]] static std::string LevelId();
    // The balance of the game's reward currency.
    [[nodiscard]] static std::int64_t Money();
    // The bar's value, 0 to 1.
    [[nodiscard]] static float ProgressBar();
};
