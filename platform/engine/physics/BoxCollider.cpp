/*
 * Places the box in world space as a centre, three rotated unit axes and half sizes.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace engine {

detail::Shape BoxCollider::Place(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const {
    detail::BoxShape box;
    box.center = PlacedCenter(position, rotation, scale);
    for (int i = 0; i < 3; ++i) {
        Vector3 axis(0.0f);
        axis[i] = 1.0f;
        box.axes[static_cast<std::size_t>(i)] = rotation * axis;
    }
    // A mirrored scale still gives positive halves: size 2 at scale -3 gives 3.
    box.halfExtents = glm::abs(m_size * scale) * 0.5f;
    return box;
}

}  // namespace engine
