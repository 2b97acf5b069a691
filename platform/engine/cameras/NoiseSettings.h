#pragma once
// Camera shake: a smooth, repeatable wobble of the view's aim, scaled by two gains that game code
// turns up and down (0 amplitude: no shake).

#include "platform/engine/maths/MathTypes.h"

namespace engine {

struct NoiseSettings {
    float amplitudeGain = 1.0f;  // degrees of wobble at most, per unit of gain
    float frequencyGain = 1.0f;  // how fast it wobbles, per unit of gain

    // The wobble at that time, as a rotation in the camera's own axes.
    [[nodiscard]] Quaternion Offset(float time) const noexcept;
};

}  // namespace engine
