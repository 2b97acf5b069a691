#include "game/screens/start/GameOverScreen.h"

#include "game/flow/GameScreenManager.h"

void GameOverScreen::ResetGame() { GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN); }
