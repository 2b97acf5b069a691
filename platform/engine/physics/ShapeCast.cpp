#include "platform/engine/physics/ShapeCast.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine::detail {
namespace {

// Components of a direction below this count as parallel to a box face.
constexpr float kParallel = 1e-12f;

void KeepNearer(std::optional<ShapeHit>& best, const std::optional<ShapeHit>& candidate) noexcept {
    if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

[[nodiscard]] std::optional<ShapeHit> RayBall(const Vector3& center, float radius, const Vector3& origin,
                                              const Vector3& direction, float maxDistance) noexcept {
    const Vector3 offset = origin - center;
    const float outside = glm::dot(offset, offset) - radius * radius;
    const float along = glm::dot(offset, direction);
    if (outside <= 0.0f || along >= 0.0f) return std::nullopt;
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    const Vector3 point = origin + direction * distance;
    return ShapeHit{distance, point, radius > 0.0f ? (point - center) / radius : -direction};
}

// Slabs in the box's own frame: the ray enters the box where it has entered all three.
[[nodiscard]] std::optional<ShapeHit> RayBox(const BoxShape& box, const Vector3& origin, const Vector3& direction,
                                             float maxDistance) noexcept {
    const Vector3 from = box.ToLocal(origin);
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float half = box.halfExtents[i];
        const float step = glm::dot(direction, box.axes[i]);
        inside = inside && std::abs(from[i]) <= half;
        if (std::abs(step) < kParallel) {
            if (std::abs(from[i]) > half) return std::nullopt;
            continue;
        }
        float near = (-half - from[i]) / step;
        float far = (half - from[i]) / step;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = i;
        }
        exit = std::min(exit, far);
    }
    // A ray from inside never enters the box, so it is no hit: a car's own collider never blocks its casts.
    if (inside || enterAxis < 0 || enter < 0.0f || enter > exit || enter > maxDistance) return std::nullopt;
    const float facing = glm::dot(direction, box.axes[enterAxis]) > 0.0f ? -1.0f : 1.0f;
    return ShapeHit{enter, origin + direction * enter, box.axes[enterAxis] * facing};
}

// The side of the cylinder between the end caps, then the two end balls.
[[nodiscard]] std::optional<ShapeHit> RayCapsule(const Vector3& a, const Vector3& b, float radius,
                                                 const Vector3& origin, const Vector3& direction,
                                                 float maxDistance) noexcept {
    const Vector3 nearest = ClosestPointOnSegment(a, b, origin);
    if (glm::dot(origin - nearest, origin - nearest) <= radius * radius) return std::nullopt;
    std::optional<ShapeHit> best;
    const Vector3 axis = b - a;
    const float length = glm::length(axis);
    if (length > 0.0f) {
        const Vector3 unit = axis / length;
        const Vector3 offset = origin - a;
        const Vector3 radialOffset = offset - unit * glm::dot(offset, unit);
        const Vector3 radialStep = direction - unit * glm::dot(direction, unit);
        const float qa = glm::dot(radialStep, radialStep);
        const float qb = glm::dot(radialOffset, radialStep);
        const float qc = glm::dot(radialOffset, radialOffset) - radius * radius;
        const float discriminant = qb * qb - qa * qc;
        if (qa > kParallel && qc > 0.0f && discriminant >= 0.0f) {
            const float distance = (-qb - std::sqrt(discriminant)) / qa;
            const float along = glm::dot(offset + direction * distance, unit);
            if (distance >= 0.0f && distance <= maxDistance && along >= 0.0f && along <= length)
                best =
                    ShapeHit{distance, origin + direction * distance, (radialOffset + radialStep * distance) / radius};
        }
    }
    KeepNearer(best, RayBall(a, radius, origin, direction, maxDistance));
    KeepNearer(best, RayBall(b, radius, origin, direction, maxDistance));
    return best;
}

// A box grown by `radius` is the union of three boxes grown along one axis each (its faces)
// and twelve capsules around its edges (its rounded edges and corners).
[[nodiscard]] std::optional<ShapeHit> RayRoundedBox(const BoxShape& box, float radius, const Vector3& origin,
                                                    const Vector3& direction, float maxDistance) noexcept {
    // The parts need not contain an origin that the whole contains, so the start is tested whole.
    const Vector3 nearest = ClosestPoint(box, origin);
    if (glm::dot(origin - nearest, origin - nearest) <= radius * radius) return std::nullopt;
    std::optional<ShapeHit> best;
    for (int i = 0; i < 3; ++i) {
        BoxShape slab = box;
        slab.halfExtents[i] += radius;
        KeepNearer(best, RayBox(slab, origin, direction, maxDistance));
    }
    for (const auto& [from, to] : EdgesOf(box))
        KeepNearer(best, RayCapsule(from, to, radius, origin, direction, maxDistance));
    return best;
}

}  // namespace

std::optional<ShapeHit> CastRay(const Shape& shape, const Vector3& origin, const Vector3& direction,
                                float maxDistance) noexcept {
    return std::visit(Overloaded{
                          [&](const SphereShape& sphere) {
                              return RayBall(sphere.center, sphere.radius, origin, direction, maxDistance);
                          },
                          [&](const BoxShape& box) { return RayBox(box, origin, direction, maxDistance); },
                          [&](const CapsuleShape& capsule) {
                              return RayCapsule(capsule.a, capsule.b, capsule.radius, origin, direction, maxDistance);
                          },
                      },
                      shape);
}

// The swept sphere's centre is a ray against the shape grown by the radius; the contact lies
// one radius back from the centre along the normal.
std::optional<ShapeHit> CastSphere(const Shape& shape, const Vector3& origin, float radius, const Vector3& direction,
                                   float maxDistance) noexcept {
    if (radius <= 0.0f) return CastRay(shape, origin, direction, maxDistance);
    std::optional<ShapeHit> hit = std::visit(
        Overloaded{
            [&](const SphereShape& sphere) {
                return RayBall(sphere.center, sphere.radius + radius, origin, direction, maxDistance);
            },
            [&](const BoxShape& box) { return RayRoundedBox(box, radius, origin, direction, maxDistance); },
            [&](const CapsuleShape& capsule) {
                return RayCapsule(capsule.a, capsule.b, capsule.radius + radius, origin, direction, maxDistance);
            },
        },
        shape);
    if (hit) hit->point -= hit->normal * radius;
    return hit;
}

}  // namespace engine::detail
