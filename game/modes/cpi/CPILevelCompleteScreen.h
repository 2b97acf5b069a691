#pragma once
// The level-complete screen of an ad-creative capture: continue plays the capture again from the
// start. Main thread only.

#include "platform/engine/MonoBehaviour.h"

class CPILevelCompleteScreen : public engine::MonoBehaviour {
public:
    // Bound to the continue button: loads the active scene again, replacing everything.
    void PressedContinue();
};
