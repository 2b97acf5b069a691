#pragma once
// Rays and swept spheres against one shape. A cast that starts inside the shape (or, for a
// sphere, overlapping it) does not hit it: a car's own sight ray starts inside its body.

#include <optional>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Shape.h"

namespace engine::detail {

struct ShapeHit {
    float distance = 0.0f;  // how far the ray's origin (the sphere's centre) travelled
    Vector3 point;          // on the shape's surface
    Vector3 normal;         // the surface's outward normal there
};

// `direction` is a unit vector.
[[nodiscard]] std::optional<ShapeHit> CastRay(const Shape& shape, const Vector3& origin, const Vector3& direction,
                                              float maxDistance) noexcept;
[[nodiscard]] std::optional<ShapeHit> CastSphere(const Shape& shape, const Vector3& origin, float radius,
                                                 const Vector3& direction, float maxDistance) noexcept;

}  // namespace engine::detail
