#pragma once
// A screen the screen table still names; no flow of the game opens it. Its button goes back to the
// start screen.

#include "sdk/services/UserInterface/Screen.h"

class GameOverScreen : public ZRUserInterface::Screen {
public:
    void ResetGame();
};
