#pragma once
// Whether boxes lie in a camera's view. The view volume is taken from the camera as it stands at
// each call, so that every camera, and a camera that has turned or zoomed, is tested against its
// own.

#include "platform/engine/physics/Bounds.h"

namespace engine {
class Camera;
}

namespace ZRGameplay {

class CameraExt {
public:
    CameraExt() = delete;

    // Whether the box intersects the view volume.
    [[nodiscard]] static bool BoundsInView(const engine::Camera& c, const engine::Bounds& bounds);
    // Whether a corner of the box (as a box 0.1 across) lies in the view volume.
    [[nodiscard]] static bool BoundsPartiallyInView(const engine::Camera& c, const engine::Bounds& bounds);
};

}  // namespace ZRGameplay
