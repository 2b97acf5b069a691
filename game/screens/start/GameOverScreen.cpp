/*
 * Replaces the current screen with the start screen when its button is pressed.
 */
#include "game/screens/start/GameOverScreen.h"

#include "game/screens/GameScreenManager.h"

void GameOverScreen::ResetGame() { GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN); }
