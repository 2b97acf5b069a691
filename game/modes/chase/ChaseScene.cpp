#include "game/modes/chase/ChaseScene.h"

#include "game/levels/LevelManager.h"
#include "game/modes/ShellScene.h"
#include "game/modes/chase/ChaseMinigame.h"

void ChaseScene::Register() {
    ShellScene::Register<ChaseMinigame>(
        LevelManager::CHASE_SCENE,
        {.type = MinigameType::CHASE, .screen = GameScreenManager::ScreenID::CHASE_GAME_SCREEN});
}
