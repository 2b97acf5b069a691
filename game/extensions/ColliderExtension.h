#pragma once
// Random points in collider volumes and boxes.

#include "platform/engine/maths/MathTypes.h"

namespace engine {
class SphereCollider;
struct Bounds;
}  // namespace engine

class ColliderExtension {
public:
    ColliderExtension() = delete;

    // The collider object's position plus a uniform point of the unit sphere times the radius,
    // scaled by the object's own x scale.
    [[nodiscard]] static engine::Vector3 RandomPointInSphere(const engine::SphereCollider& sphereCollider);
    // Each axis drawn uniformly and on its own between the box's faces.
    [[nodiscard]] static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);
};
