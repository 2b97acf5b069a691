/*
 * Answers geometric questions about world-space shapes, with one branch per kind in each visit of
 * the variant. Nearest points on spheres and capsules both come down to a ball, which a capsule
 * centres on the nearest point of its segment; a box clamps in its own frame. The functions keep
 * no state and return new values.
 */
#include "platform/engine/physics/Shape.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/maths/Mathf.h"

namespace engine::detail {
namespace {

// The point within `radius` of `center` nearest to `point`.
[[nodiscard]] Vector3 ClosestPointOfBall(const Vector3& center, float radius, const Vector3& point) noexcept {
    const Vector3 offset = point - center;
    const float squared = glm::dot(offset, offset);
    // Returning here also means the square root below is never zero, even for a radius of zero.
    if (squared <= radius * radius) return point;
    return center + offset * (radius / std::sqrt(squared));
}

}  // namespace

Bounds BoundsOf(const Shape& shape) noexcept {
    return std::visit(
        Overloaded{
            [](const SphereShape& sphere) { return Bounds(sphere.center, Vector3(sphere.radius * 2.0f)); },
            [](const BoxShape& box) {
                Vector3 extents(0.0f);
                // Each axis adds its absolute components scaled by its half size. A box with half
                // sizes of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
                // Bounds takes full sizes, hence the doubling.
                for (int i = 0; i < 3; ++i) extents += glm::abs(box.axes[i]) * box.halfExtents[i];
                return Bounds(box.center, extents * 2.0f);
            },
            [](const CapsuleShape& capsule) {
                const Vector3 low = glm::min(capsule.a, capsule.b) - capsule.radius;
                const Vector3 high = glm::max(capsule.a, capsule.b) + capsule.radius;
                return Bounds((low + high) * 0.5f, high - low);
            },
        },
        shape);
}

Vector3 ClosestPoint(const Shape& shape, const Vector3& point) noexcept {
    return std::visit(
        Overloaded{
            [&](const SphereShape& sphere) { return ClosestPointOfBall(sphere.center, sphere.radius, point); },
            [&](const BoxShape& box) {
                // Relies on the axes being unit and perpendicular. With half sizes (1, 2, 3),
                // local (4, 0, -5) clamps to (1, 0, -3).
                return box.ToWorld(glm::clamp(box.ToLocal(point), -box.halfExtents, box.halfExtents));
            },
            [&](const CapsuleShape& capsule) {
                return ClosestPointOfBall(ClosestPointOnSegment(capsule.a, capsule.b, point), capsule.radius, point);
            },
        },
        shape);
}

Shape Grown(const Shape& shape, float margin) noexcept {
    return std::visit(Overloaded{
                          [&](SphereShape sphere) -> Shape {
                              sphere.radius += margin;
                              return sphere;
                          },
                          [&](BoxShape box) -> Shape {
                              // Each corner moves by the margin along all three axes, so it ends
                              // up about 1.73 margins from where it was.
                              box.halfExtents += margin;
                              return box;
                          },
                          [&](CapsuleShape capsule) -> Shape {
                              capsule.radius += margin;
                              return capsule;
                          },
                      },
                      shape);
}

Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) noexcept {
    const Vector3 along = b - a;
    const float squared = glm::dot(along, along);
    // A segment of no length would divide zero by zero below.
    if (squared <= 0.0f) return a;
    return a + along * Mathf::Clamp01(glm::dot(point - a, along) / squared);
}

// After Ericson, Real-Time Collision Detection, 5.1.9: minimise over the first segment's
// parameter s, then clamp the second's t and, when it clamps, solve s again.
SegmentPoints ClosestPointsOfSegments(const Vector3& p0, const Vector3& p1, const Vector3& q0,
                                      const Vector3& q1) noexcept {
    const Vector3 d1 = p1 - p0;
    const Vector3 d2 = q1 - q0;
    const Vector3 r = p0 - q0;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    // Segments of no length are treated as points, which keeps the divisions by a and e below away
    // from zero. When both are points, the helper returns q0.
    if (a <= 0.0f) return {p0, ClosestPointOnSegment(q0, q1, p0)};
    if (e <= 0.0f) return {ClosestPointOnSegment(p0, p1, q0), q0};
    const float b = glm::dot(d1, d2);
    const float c = glm::dot(d1, r);
    // Equals a * e times the squared sine of the angle between the segments. Comparing it with a *
    // e makes the parallel test independent of their lengths: the limit is a sine of 0.001, about
    // 0.06 degrees.
    const float denominator = a * e - b * b;
    // Parallel segments: any s gives the same distance, so start from p0.
    float s = denominator > 1e-6f * a * e ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
    float t = (b * s + f) / e;
    // Once t is clamped, the old s no longer fits, so it is solved again for that end of the
    // second segment. For (0,0,0)-(4,0,0) and (1,1,0)-(3,3,0), s starts at 0 and t at -0.5; t
    // becomes 0 and s becomes 4 / 16 = 0.25, giving (1,0,0) and (1,1,0).
    if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
    }
    return {p0 + d1 * s, q0 + d2 * t};
}

std::array<std::array<Vector3, 2>, 12> EdgesOf(const BoxShape& box) noexcept {
    std::array<std::array<Vector3, 2>, 12> edges;
    std::size_t next = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes, whose four sign pairs pick the edges parallel to this one: 3 times 4
        // fills the array exactly.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                Vector3 local(0.0f);
                local[u] = su * box.halfExtents[u];
                local[v] = sv * box.halfExtents[v];
                local[axis] = -box.halfExtents[axis];
                const Vector3 from = box.ToWorld(local);
                local[axis] = box.halfExtents[axis];
                edges[next++] = {from, box.ToWorld(local)};
            }
        }
    }
    return edges;
}

}  // namespace engine::detail
