#pragma once

#include <string_view>

// The game scene "Game", which the loading manager loads once the boot phase ends. For now it holds
// what the SDK needs of it: the gameplay canvas, which registers itself with the SDK's core UI and
// so lets loading complete.
class GameScene {
public:
    static constexpr std::string_view NAME = "Game";
    static constexpr std::string_view GAMEPLAY_CANVAS = "GameplayCanvas";

    GameScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
