#pragma once
// A screen the screen table still names; no flow of the game opens it, and its button does nothing.

#include "sdk/services/UserInterface/Screen.h"

class StageCompleteScreen : public ZRUserInterface::Screen {
public:
    void ResetGame() {}
};
