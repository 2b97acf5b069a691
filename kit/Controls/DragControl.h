#pragma once
// Steers an IDragControllable by the finger's movement: each frame of a press it reports how far
// the pointer moved since the previous frame. A press that began before the control woke is not
// followed.

#include "kit/Controls/IControllable.h"
#include "kit/Controls/PointerControl.h"

namespace ZRGameplay {

class DragControl final : public PointerControl<IDragControllable> {
private:
    // The next report measures from here, so each one is the movement of one frame.
    void Reported() override { ResetOffset(); }
};

}  // namespace ZRGameplay
