#pragma once

#include <string_view>

// The templates of the leaderboard, registered with the engine under their resource paths: the
// screen (the title, the band of opponent cells with the player's cell over it, and the continue
// button) and one cell (position, name, score, coin icon, the player's highlight and the gold
// background of the top rank). The column holds eleven cells and scrolls for 5 s; the score
// curves put most players far below the top, and a top player far above the rest.
class LeaderboardScreenTemplate {
public:
    static constexpr std::string_view CELL = "Prefabs/UI/LeaderboardCell";
    static constexpr std::string_view SCREEN_ANIMATOR = "Animators/LeaderboardScreen";
    static constexpr std::string_view CELL_ANIMATOR = "Animators/LeaderboardCell";
    static constexpr int CELLS = 11;

    LeaderboardScreenTemplate() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};
