/*
 * Checks the capsule's settings before they reach Reshape, so a refused value leaves the kept
 * world shape valid, and places the capsule as the two end points of its core segment plus a
 * radius.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include <glm/common.hpp>

#include "platform/engine/maths/Mathf.h"

namespace engine {

// NaN fails the comparison as well, so it is refused like a negative radius.
void CapsuleCollider::SetRadius(float radius) {
    if (Accepts(radius >= 0.0f, "a radius can't be negative")) Reshape(m_radius, radius);
}

void CapsuleCollider::SetHeight(float height) {
    if (Accepts(height >= 0.0f, "a height can't be negative")) Reshape(m_height, height);
}

void CapsuleCollider::SetDirection(int direction) {
    if (Accepts(direction >= 0 && direction <= 2, "a direction is 0 (x), 1 (y) or 2 (z)"))
        Reshape(m_direction, direction);
}

detail::Shape CapsuleCollider::Place(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    const Vector3 size = glm::abs(scale);
    const int along = m_direction;
    const float radius = m_radius * Mathf::Max(size[(along + 1) % 3], size[(along + 2) % 3]);
    // Half the segment between the ball centres. Height 2, radius 0.5, direction 1 and scale (1,
    // 3, 2) give radius 1 and halfCore 2, so 6 end to end. At 0 both ends coincide.
    const float halfCore = Mathf::Max(m_height * size[along] * 0.5f - radius, 0.0f);
    Vector3 axis(0.0f);
    axis[along] = 1.0f;
    const Vector3 center = PlacedCenter(position, rotation, scale);
    const Vector3 offset = rotation * axis * halfCore;
    return detail::CapsuleShape{center - offset, center + offset, radius};
}

}  // namespace engine
