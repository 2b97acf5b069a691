#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ZRUserInterface {
class Screen;
}

// The game's screens by id, each the template at a resource path, pushed, replaced and popped on
// the SDK screen stack.
class GameScreenManager {
public:
    enum class ScreenID : std::int32_t {
        NONE,
        START_SCREEN,
        GAME_SCREEN,
        LEVEL_COMPLETE,
        GAME_OVER,
        LEVEL_SELECT,
        STAGE_COMPLETE,
        PATROLMINIGAMESCREEN,
        INTERROGATIONMINIGAMESCREEN,
        CHASE_GAME_SCREEN,
        OBJECT_CUSTOMISATION_SCREEN,
        POLICE_STORY_GAME_SCREEN,
        POLICE_CHASE_SCREEN,
        CITY_MAP_SCREEN,
        START_SCREEN_VARIANT,
        LEADERBOARDS,
    };

    static constexpr std::array<std::string_view, 16> ScreenDir{
        "NONE",
        "Prefabs/Screens/StartScreen",
        "Prefabs/Screens/GameScreen",
        "Prefabs/Screens/LevelCompleteScreen",
        "Prefabs/Screens/GameOverScreen",
        "Prefabs/Screens/LevelSelectScreen",
        "Prefabs/Screens/StageCompleteScreen",
        "Prefabs/Screens/PatrolGameScreen",
        "Prefabs/Screens/InterrogationGameScreen",
        "Prefabs/Screens/ChaseGameScreen",
        "Prefabs/Screens/ObjectCustomisationScreen",
        "Prefabs/Screens/PoliceStoryGameScreen",
        "Prefabs/Screens/PoliceChaseScreen",
        "Prefabs/Screens/CityMapScreen",
        "Prefabs/Screens/StartScreenVariant",
        "Prefabs/Screens/LeaderboardScreen",
    };

    GameScreenManager() = delete;

    // "NONE" for an id outside the table.
    [[nodiscard]] static std::string_view GetScreenDir(ScreenID screen) noexcept;
    // Covers the current screen and deactivates it. The new screen, or null when refused (a screen
    // of that template is on the stack already, or there is no template).
    static ZRUserInterface::Screen* PushScreen(ScreenID screen, bool pushBehind = false);
    // The new screen, or null when refused, as PushScreen.
    static ZRUserInterface::Screen* ReplaceScreen(ScreenID screen, bool pushBehind = false);
    static void PopScreen();
    // Replaces the top screen with the cosmetics shop, whose completion replaces it with backTo.
    static void ReplaceWithShop(ScreenID backTo);
};
