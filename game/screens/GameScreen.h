#pragma once
// The base of the play-mode screens (patrol, interrogation, chase, story, city map) and of the
// sample shells; it adds nothing to the SDK's screen, so that those screens share one type.

#include "sdk/services/UserInterface/Screen.h"

class GameScreen : public ZRUserInterface::Screen {};
