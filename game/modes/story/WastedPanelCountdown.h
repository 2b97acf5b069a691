#pragma once

#include "platform/engine/MonoBehaviour.h"

// The wasted countdown of a story scene, below its level root: the end of a wrong decision's fail
// timeline calls it, and it fails the stage through the level root.
class WastedPanelCountdown : public engine::MonoBehaviour {
public:
    // Bound to the fail timelines' end.
    void Anim_RestartLevel();
};
