#include "game/boot/ShellScenes.h"

#include <array>
#include <optional>
#include <string_view>

#include "game/levels/LevelManager.h"
#include "game/modes/ShellScene.h"
#include "game/modes/chase/ChaseMinigame.h"

namespace {

using ScreenID = GameScreenManager::ScreenID;

struct ShellSceneRow {
    std::string_view scene;
    Minigame::SceneSettings settings;
    // Registers the scene with its play-mode component: the base one unless the mode has its own.
    void (*registerScene)(std::string_view, const Minigame::SceneSettings&) = &ShellScene::Register<>;
};

// Not removable: the level manager reuses the story scene when it returns to the story play mode.
constexpr Minigame::SceneSettings STORY{
    .type = MinigameType::POLICE_STORY, .screen = ScreenID::POLICE_STORY_GAME_SCREEN, .isRemovable = false};

constexpr std::array ROWS{
    // The chase driving reports the catch and each collision to the chase play mode.
    ShellSceneRow{LevelManager::CHASE_SCENE,
                  {.type = MinigameType::CHASE, .screen = ScreenID::CHASE_GAME_SCREEN},
                  &ShellScene::Register<ChaseMinigame>},
    // The licence check's start keeps the interrogation screen, which carries the check's decisions.
    ShellSceneRow{LevelManager::LICENSE_SCENE, {.type = MinigameType::LICENSE, .screen = std::nullopt}},
    // The helicopter chase of the VIP levels.
    ShellSceneRow{LevelManager::VIP_SCENE, {.type = MinigameType::VIP, .screen = ScreenID::POLICE_CHASE_SCREEN}},
    // The story levels' scenes, one per level, named as the levels' policeScene names them.
    ShellSceneRow{"ps_level_cemetery", STORY},
    ShellSceneRow{"ps_level_chase", STORY},
    ShellSceneRow{"ps_level_construction", STORY},
    ShellSceneRow{"ps_level_heist", STORY},
    ShellSceneRow{"ps_level_hostage", STORY},
    ShellSceneRow{"ps_level_paramedic", STORY},
    ShellSceneRow{"ps_level_pickup", STORY},
    ShellSceneRow{"ps_level_pool", STORY},
    ShellSceneRow{"ps_level_tank", STORY},
    ShellSceneRow{"ps_level_ufo", STORY},
};

}  // namespace

void ShellScenes::Register() {
    for (const ShellSceneRow& row : ROWS) row.registerScene(row.scene, row.settings);
}
