#pragma once
// A smoothed angle in degrees: it goes the shorter way round to its target and is not wrapped, so
// it may leave [0, 360).

#include "game/maths/SmoothDampFloat.h"

class SmoothDampAngle : public SmoothDampFloat {
public:
    using SmoothDampFloat::SmoothDampFloat;

    float SmoothDamp(float target) override;
};
