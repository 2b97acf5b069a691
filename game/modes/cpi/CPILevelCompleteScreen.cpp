/*
 * Restarts whichever scene is active by loading it under its own name, so no scene name is fixed
 * here.
 */
#include "game/modes/cpi/CPILevelCompleteScreen.h"

#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

void CPILevelCompleteScreen::PressedContinue() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single);
}
