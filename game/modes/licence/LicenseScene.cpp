#include "game/modes/licence/LicenseScene.h"

#include <optional>

#include "game/levels/LevelManager.h"
#include "game/modes/ShellScene.h"

void LicenseScene::Register() {
    ShellScene::Register(LevelManager::LICENSE_SCENE, {.type = MinigameType::LICENSE, .screen = std::nullopt});
}
