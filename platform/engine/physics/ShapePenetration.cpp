#include "platform/engine/physics/ShapePenetration.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/engine/maths/VectorMath.h"

namespace engine::detail {
namespace {

// Cross products of nearly parallel axes are no axes at all.
constexpr float kDegenerateAxis = 1e-6f;
// An edge-against-edge axis must beat a face axis by this much, so that a box resting flat on
// another is pushed along the face normal rather than along a sliver of an edge.
constexpr float kFaceAxisPreference = 1e-4f;

[[nodiscard]] std::optional<Penetration> Negated(std::optional<Penetration> penetration) noexcept {
    if (penetration) penetration->direction = -penetration->direction;
    return penetration;
}

// Two balls; `fallback` separates centres that coincide.
[[nodiscard]] std::optional<Penetration> BallBall(const Vector3& first, float firstRadius, const Vector3& second,
                                                  float secondRadius, const Vector3& fallback) noexcept {
    const Vector3 offset = first - second;
    const float distance = glm::length(offset);
    const float depth = firstRadius + secondRadius - distance;
    if (depth <= 0.0f) return std::nullopt;
    return Penetration{distance > kDegenerateAxis ? offset / distance : fallback, depth};
}

[[nodiscard]] float ProjectedRadius(const BoxShape& box, const Vector3& axis) noexcept {
    float radius = 0.0f;
    for (int i = 0; i < 3; ++i) radius += box.halfExtents[i] * std::abs(glm::dot(box.axes[i], axis));
    return radius;
}

// The least overlap over candidate axes, the shapes' radii along an axis given by `radiusOn`;
// `offset` runs from the second shape's centre to the first's.
class SeparatingAxes {
public:
    explicit SeparatingAxes(const Vector3& offset) : m_offset(offset) {}

    // Answers false once the axis separates the shapes.
    template <typename Radius>
    bool Try(const Vector3& axis, Radius&& radiusOn, float preference = 0.0f) {
        return TryAlong(axis, glm::dot(m_offset, axis), radiusOn(axis), preference);
    }
    // The same, with the offset along the axis and the shapes' radii on it worked out already.
    bool TryAlong(const Vector3& axis, float along, float radius, float preference = 0.0f) {
        const float overlap = radius - std::abs(along);
        if (overlap <= 0.0f) return false;
        if (overlap + preference < m_best.distance) m_best = {along >= 0.0f ? axis : -axis, overlap};
        return true;
    }
    template <typename Radius>
    bool TryCross(const Vector3& u, const Vector3& v, Radius&& radiusOn) {
        const Vector3 axis = glm::cross(u, v);
        const float length = glm::length(axis);
        return length < kDegenerateAxis || Try(axis / length, radiusOn, kFaceAxisPreference);
    }
    // None when no axis was tried with an overlap.
    [[nodiscard]] std::optional<Penetration> best() const noexcept {
        if (m_best.distance == std::numeric_limits<float>::infinity()) return std::nullopt;
        return m_best;
    }

private:
    Vector3 m_offset;
    Penetration m_best{VectorMath::Up(), std::numeric_limits<float>::infinity()};
};

[[nodiscard]] std::optional<Penetration> BallBox(const Vector3& center, float radius, const BoxShape& box) noexcept {
    const Vector3 local = box.ToLocal(center);
    const Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    if (local != clamped) {
        const Vector3 outward = box.ToWorld(local) - box.ToWorld(clamped);
        const float distance = glm::length(outward);
        if (distance >= radius) return std::nullopt;
        return Penetration{outward / distance, radius - distance};
    }
    // The centre is inside: leave by the nearest face.
    int face = 0;
    for (int i = 1; i < 3; ++i)
        if (box.halfExtents[i] - std::abs(local[i]) < box.halfExtents[face] - std::abs(local[face])) face = i;
    const float side = local[face] >= 0.0f ? 1.0f : -1.0f;
    return Penetration{box.axes[face] * side, box.halfExtents[face] - std::abs(local[face]) + radius};
}

[[nodiscard]] bool SegmentCrossesBox(const Vector3& a, const Vector3& b, const BoxShape& box) noexcept {
    const Vector3 from = box.ToLocal(a);
    const Vector3 step = box.ToLocal(b) - from;
    float enter = 0.0f;
    float exit = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(step[i]) < kDegenerateAxis) {
            if (std::abs(from[i]) > box.halfExtents[i]) return false;
            continue;
        }
        float near = (-box.halfExtents[i] - from[i]) / step[i];
        float far = (box.halfExtents[i] - from[i]) / step[i];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    return true;
}

// A capsule whose core segment stays outside the box reaches in by its radius less the gap
// between segment and box; the gap is least at an end of the segment or against an edge.
[[nodiscard]] std::optional<Penetration> CapsuleBox(const CapsuleShape& capsule, const BoxShape& box) noexcept {
    if (SegmentCrossesBox(capsule.a, capsule.b, box)) {
        // Separating axes of the box and the core segment; the capsule adds its radius to each.
        const Vector3 segment = capsule.b - capsule.a;
        const auto radiusOn = [&](const Vector3& axis) {
            return ProjectedRadius(box, axis) + std::abs(glm::dot(segment, axis)) * 0.5f + capsule.radius;
        };
        SeparatingAxes axes((capsule.a + capsule.b) * 0.5f - box.center);
        for (const Vector3& axis : box.axes) axes.Try(axis, radiusOn);
        for (const Vector3& axis : box.axes) axes.TryCross(segment, axis, radiusOn);
        return axes.best();
    }
    SegmentPoints nearest{capsule.a, ClosestPoint(box, capsule.a)};
    float best = glm::length(nearest.onFirst - nearest.onSecond);
    const auto consider = [&](const SegmentPoints& candidate) {
        const float gap = glm::length(candidate.onFirst - candidate.onSecond);
        if (gap < best) {
            best = gap;
            nearest = candidate;
        }
    };
    consider({capsule.b, ClosestPoint(box, capsule.b)});
    for (const auto& [from, to] : EdgesOf(box)) consider(ClosestPointsOfSegments(capsule.a, capsule.b, from, to));
    if (best >= capsule.radius) return std::nullopt;
    return Penetration{(nearest.onFirst - nearest.onSecond) / best, capsule.radius - best};
}

[[nodiscard]] bool Finite(const Vector3& v) noexcept {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

[[nodiscard]] bool AlongWorldAxes(const BoxShape& box) noexcept {
    return box.axes[0] == VectorMath::Right() && box.axes[1] == VectorMath::Up() && box.axes[2] == VectorMath::Forward();
}

[[nodiscard]] std::optional<Penetration> BoxBox(const BoxShape& first, const BoxShape& second) noexcept {
    const auto radiusOn = [&](const Vector3& axis) {
        return ProjectedRadius(first, axis) + ProjectedRadius(second, axis);
    };
    const Vector3 offset = first.center - second.center;
    SeparatingAxes axes(offset);
    // Two boxes along the world's axes (cars on a straight road) need only the three face axes:
    // every other axis is one of them, or no axis, with the same overlap. On a face axis, for
    // finite sizes and places, the offset is one of its components and each box reaches out by
    // its half size, as the general sums work them out to the last bit.
    if (AlongWorldAxes(first) && AlongWorldAxes(second) && Finite(offset) && Finite(first.halfExtents) &&
        Finite(second.halfExtents)) {
        for (int i = 0; i < 3; ++i)
            if (!axes.TryAlong(first.axes[i], offset[i], first.halfExtents[i] + second.halfExtents[i]))
                return std::nullopt;
        return axes.best();
    }
    for (const Vector3& axis : first.axes)
        if (!axes.Try(axis, radiusOn)) return std::nullopt;
    for (const Vector3& axis : second.axes)
        if (!axes.Try(axis, radiusOn)) return std::nullopt;
    for (const Vector3& u : first.axes)
        for (const Vector3& v : second.axes)
            if (!axes.TryCross(u, v, radiusOn)) return std::nullopt;
    return axes.best();
}

// A unit direction at right angles to `axis` (and to `other` unless the two are parallel), to
// part a centre that lies on a capsule's core segment, or core segments that cross.
[[nodiscard]] Vector3 AcrossOf(const Vector3& axis, const Vector3& other = VectorMath::Up()) noexcept {
    for (const Vector3& candidate : {other, VectorMath::Up()}) {
        const Vector3 across = VectorMath::Normalize(glm::cross(axis, candidate));
        if (across != Vector3(0.0f)) return across;
    }
    return VectorMath::Right();
}

[[nodiscard]] std::optional<Penetration> Of(const SphereShape& a, const SphereShape& b) noexcept {
    return BallBall(a.center, a.radius, b.center, b.radius, VectorMath::Up());
}
[[nodiscard]] std::optional<Penetration> Of(const SphereShape& a, const BoxShape& b) noexcept {
    return BallBox(a.center, a.radius, b);
}
[[nodiscard]] std::optional<Penetration> Of(const SphereShape& a, const CapsuleShape& b) noexcept {
    return BallBall(a.center, a.radius, ClosestPointOnSegment(b.a, b.b, a.center), b.radius, AcrossOf(b.b - b.a));
}
[[nodiscard]] std::optional<Penetration> Of(const BoxShape& a, const BoxShape& b) noexcept { return BoxBox(a, b); }
[[nodiscard]] std::optional<Penetration> Of(const CapsuleShape& a, const BoxShape& b) noexcept {
    return CapsuleBox(a, b);
}
[[nodiscard]] std::optional<Penetration> Of(const CapsuleShape& a, const CapsuleShape& b) noexcept {
    const SegmentPoints nearest = ClosestPointsOfSegments(a.a, a.b, b.a, b.b);
    return BallBall(nearest.onFirst, a.radius, nearest.onSecond, b.radius, AcrossOf(a.b - a.a, b.b - b.a));
}
// The other orders turn the answer round.
template <typename First, typename Second>
[[nodiscard]] std::optional<Penetration> Of(const First& a, const Second& b) noexcept {
    return Negated(Of(b, a));
}

}  // namespace

std::optional<Penetration> Penetrate(const Shape& first, const Shape& second) noexcept {
    return std::visit([](const auto& a, const auto& b) { return Of(a, b); }, first, second);
}

}  // namespace engine::detail
