/*
 * Derives a plane from three points and measures signed distances to it.
 */
#include "platform/engine/render/Plane.h"

#include "platform/engine/maths/VectorMath.h"

namespace engine {

Plane Plane::FromPoints(const Vector3& a, const Vector3& b, const Vector3& c) noexcept {
    const Vector3 normal = VectorMath::Normalize(VectorMath::Cross(b - a, c - a));
    // Solves the plane equation for a: with normal (0, 1, 0) and a at height 3, distance is -3.
    return {normal, -VectorMath::Dot(normal, a)};
}

float Plane::GetDistanceToPoint(const Vector3& point) const noexcept {
    return VectorMath::Dot(normal, point) + distance;
}

}  // namespace engine
