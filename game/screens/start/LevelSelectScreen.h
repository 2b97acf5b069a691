#pragma once
// A screen the screen table still names, with no behaviour; no flow of the game opens it.

#include "sdk/services/UserInterface/Screen.h"

class LevelSelectScreen : public ZRUserInterface::Screen {};
