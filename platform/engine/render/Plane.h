#pragma once
// A plane: the points p with dot(normal, p) + distance = 0. Points on the normal's side are at a
// positive distance.

#include "platform/engine/maths/MathTypes.h"

namespace engine {

struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};  // unit length
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& unitNormal, float planeDistance) noexcept : normal(unitNormal), distance(planeDistance) {}
    // Through three points; the normal follows from a to b to c with the left-hand rule.
    [[nodiscard]] static Plane FromPoints(const Vector3& a, const Vector3& b, const Vector3& c) noexcept;

    [[nodiscard]] float GetDistanceToPoint(const Vector3& point) const noexcept;
    [[nodiscard]] Plane flipped() const noexcept { return {-normal, -distance}; }
};

}  // namespace engine
