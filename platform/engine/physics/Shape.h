#pragma once
// The world-space shapes that colliders become for queries and contacts, and the questions
// every shape answers alike: its bounding box, its nearest point to a point, and a grown copy.
// Casts are in ShapeCast.h and penetration in ShapePenetration.h.

#include <array>
#include <variant>

#include <glm/geometric.hpp>

#include "platform/engine/Overloaded.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Bounds.h"

namespace engine::detail {

struct SphereShape {
    Vector3 center;
    float radius = 0.0f;
};

// An oriented box: its centre, its three unit axes and its half sizes along them.
struct BoxShape {
    Vector3 center;
    std::array<Vector3, 3> axes{Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    Vector3 halfExtents;

    // Inline: every ray and contact test against a box goes through them.
    [[nodiscard]] Vector3 ToLocal(const Vector3& point) const noexcept {
        const Vector3 offset = point - center;
        return {glm::dot(offset, axes[0]), glm::dot(offset, axes[1]), glm::dot(offset, axes[2])};
    }
    [[nodiscard]] Vector3 ToWorld(const Vector3& local) const noexcept {
        return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
    }
};

// The points within `radius` of the segment from a to b.
struct CapsuleShape {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
};

using Shape = std::variant<SphereShape, BoxShape, CapsuleShape>;

[[nodiscard]] Bounds BoundsOf(const Shape& shape) noexcept;
// The point of the shape nearest to `point`: the point itself when it is inside.
[[nodiscard]] Vector3 ClosestPoint(const Shape& shape, const Vector3& point) noexcept;
// The shape grown by `margin` on every side (a box keeps its sharp corners).
[[nodiscard]] Shape Grown(const Shape& shape, float margin) noexcept;

// Geometry helpers the casts and the penetration share.
[[nodiscard]] Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) noexcept;
struct SegmentPoints {
    Vector3 onFirst;
    Vector3 onSecond;
};
// The nearest points of the segments p0-p1 and q0-q1.
[[nodiscard]] SegmentPoints ClosestPointsOfSegments(const Vector3& p0, const Vector3& p1, const Vector3& q0,
                                                    const Vector3& q1) noexcept;
// The box's twelve edges as pairs of corners.
[[nodiscard]] std::array<std::array<Vector3, 2>, 12> EdgesOf(const BoxShape& box) noexcept;

}  // namespace engine::detail
