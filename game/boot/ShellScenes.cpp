/*
 * Walks a compile-time table and registers one ShellScene per row under the row's scene name.
 */
#include "game/boot/ShellScenes.h"

#include <array>
#include <optional>
#include <string_view>

#include "game/levels/LevelManager.h"
#include "game/modes/ShellScene.h"

namespace {

using ScreenID = GameScreenManager::ScreenID;

struct ShellSceneRow {
    std::string_view scene;
    Minigame::SceneSettings settings;
};

// The array's size is deduced, so a new row is registered without any other change here.
constexpr std::array ROWS{
    // The helicopter chase of the VIP levels.
    ShellSceneRow{LevelManager::VIP_SCENE, {.type = MinigameType::VIP, .screen = ScreenID::POLICE_CHASE_SCREEN}},
};

}  // namespace

void ShellScenes::Register() {
    for (const ShellSceneRow& row : ROWS) ShellScene::Register(row.scene, row.settings);
}
