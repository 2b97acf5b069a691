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
    // Registers the scene with its play-mode component: the base one unless the mode has its own.
    void (*registerScene)(std::string_view, const Minigame::SceneSettings&) = &ShellScene::Register<>;
};

constexpr std::array ROWS{
    // The helicopter chase of the VIP levels.
    ShellSceneRow{LevelManager::VIP_SCENE, {.type = MinigameType::VIP, .screen = ScreenID::POLICE_CHASE_SCREEN}},
};

}  // namespace

void ShellScenes::Register() {
    for (const ShellSceneRow& row : ROWS) row.registerScene(row.scene, row.settings);
}
