/*
 * Checks a new radius before handing it to the collider base, and builds the sphere that stands
 * for the collider at a given position, rotation and scale.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <glm/common.hpp>

#include "platform/engine/maths/Mathf.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    // NaN fails this comparison too, so it is refused like a negative radius; zero passes.
    if (Accepts(radius >= 0.0f, "a radius can't be negative")) Reshape(m_radius, radius);
}

detail::Shape SphereCollider::Place(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    // A mirrored axis has a negative scale: (-3, 1, 1) must triple the radius, not leave it at 1
    // times.
    const Vector3 size = glm::abs(scale);
    return detail::SphereShape{PlacedCenter(position, rotation, scale),
                               m_radius * Mathf::Max({size.x, size.y, size.z})};
}

}  // namespace engine
