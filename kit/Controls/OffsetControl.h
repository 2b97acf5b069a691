#pragma once
// Steers an IOffsetControllable by the finger's offset from where the press began (or from the
// last ResetOffset). A press already in progress when the control starts is followed from there.

#include "kit/Controls/IControllable.h"
#include "kit/Controls/PointerControl.h"

namespace ZRGameplay {

class OffsetControl final : public PointerControl<IOffsetControllable> {
private:
    void Start() override;
};

}  // namespace ZRGameplay
