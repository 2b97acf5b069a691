#include "game/modes/helicopter/HelicopterScene.h"

#include "game/levels/LevelManager.h"
#include "game/modes/ShellScene.h"

void HelicopterScene::Register() {
    ShellScene::Register(LevelManager::VIP_SCENE,
                         {.type = MinigameType::VIP, .screen = GameScreenManager::ScreenID::POLICE_CHASE_SCREEN});
}
