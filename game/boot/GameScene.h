#pragma once

#include <string_view>

// The game scene "Game", which the loading manager loads once the boot phase ends: the gameplay
// canvas, which registers itself with the SDK's core UI, the game managers, which choose the
// level, load its play modes and hold the loading screen until the first of them has settled, and
// the main camera with its brain and the virtual cameras of the camera locations.
class GameScene {
public:
    static constexpr std::string_view NAME = "Game";
    static constexpr std::string_view GAMEPLAY_CANVAS = "GameplayCanvas";
    static constexpr std::string_view MAIN_CAMERA = "Main Camera";
    static constexpr float CAMERA_BLEND_TIME = 1.0f;  // seconds from one location's camera to the next

    GameScene() = delete;

    // Also registers the level kinds, the play-mode scenes the game scene loads, the fade pop-up's
    // template and the templates the game's content names. Registering again replaces the earlier
    // builders.
    static void Register();
};
