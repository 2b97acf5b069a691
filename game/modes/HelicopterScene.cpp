/*
 * Registers the VIP scene as a shell around a plain Minigame, removable by default.
 */
#include "game/modes/HelicopterScene.h"

#include "game/flow/LevelManager.h"
#include "game/modes/ShellScene.h"

void HelicopterScene::Register() {
    ShellScene::Register(LevelManager::VIP_SCENE,
                         {.type = MinigameType::VIP, .screen = GameScreenManager::ScreenID::POLICE_CHASE_SCREEN});
}
