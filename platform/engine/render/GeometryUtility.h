#pragma once
// Tests of boxes against a camera's view volume.

#include <array>

#include "platform/engine/physics/Bounds.h"
#include "platform/engine/render/Plane.h"

namespace engine {

class Camera;

class GeometryUtility {
public:
    // The six planes around the camera's view (left, right, bottom, top, near, far), each facing
    // inwards, from the camera's place, aim and lens as they are now.
    [[nodiscard]] static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // Whether the box is at least partly on the inner side of every plane.
    [[nodiscard]] static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) noexcept;
};

}  // namespace engine
