#pragma once
// A sample play-mode screen that data may still name; no flow of the game opens it. Its button
// reports the play mode won.

#include "game/screens/GameScreen.h"

class GameScreenSample3 : public GameScreen {
public:
    void OnPressedComplete();
};
