/*
 * Sends the minigame win event when its button is pressed.
 */
#include "game/screens/start/GameScreenSample3.h"

#include "game/events/GameplayEvents.h"

void GameScreenSample3::OnPressedComplete() { GameplayEvents::SendMinigameWinEvent(); }
