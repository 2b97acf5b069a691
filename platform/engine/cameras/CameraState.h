#pragma once
// What a camera shows: where it stands, where it looks, and its lens. Virtual cameras produce
// states; the brain blends them and puts the result on its camera.

#include <string_view>

#include "platform/engine/maths/MathTypes.h"

namespace engine {

// The lens of a camera, with the engine camera's defaults.
struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, in degrees, in (0, 180)
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, above 0
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;  // beyond the near plane

    // Empty when the lens is sound, else the reason it is not.
    [[nodiscard]] std::string_view Problem() const noexcept;
};

struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;

    // From a to b at t in [0, 1]: positions and lens values straight, rotations by the shorter
    // arc; the projection switches to b's at the blend's middle.
    [[nodiscard]] static CameraState Lerp(const CameraState& a, const CameraState& b, float t) noexcept;
};

}  // namespace engine
