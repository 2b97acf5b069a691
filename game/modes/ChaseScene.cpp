/*
 * Registers the chase scene as a shell whose builder adds a ChaseMinigame, removable by default.
 */
#include "game/modes/ChaseScene.h"

#include "game/flow/LevelManager.h"
#include "game/modes/ChaseMinigame.h"
#include "game/modes/ShellScene.h"

void ChaseScene::Register() {
    ShellScene::Register<ChaseMinigame>(
        LevelManager::CHASE_SCENE,
        {.type = MinigameType::CHASE, .screen = GameScreenManager::ScreenID::CHASE_GAME_SCREEN});
}
