#include "game/modes/story/PoliceStoryScene.h"

#include "game/modes/ShellScene.h"

void PoliceStoryScene::Register() {
    for (const std::string_view scene : SCENES)
        ShellScene::Register(scene, {.type = MinigameType::POLICE_STORY,
                                     .screen = GameScreenManager::ScreenID::POLICE_STORY_GAME_SCREEN,
                                     .isRemovable = false});
}
