#pragma once
// A sample play-mode screen that data may still name; no flow of the game opens it, and it does
// nothing.

#include "game/screens/GameScreen.h"

class GameScreenSample1 : public GameScreen {};
