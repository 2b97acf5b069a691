/*
 * Turns an axis name into a world direction by reading the transform's up, forward or right vector
 * and negating it for the three opposite names.
 */
#include "kit/Splines/DirectionVector.h"

#include "platform/engine/Transform.h"

namespace ZRGameplay {

engine::Vector3 AxisOf(const engine::Transform& transform, DirectionVector direction) {
    switch (direction) {
        case DirectionVector::UP:
            return transform.up();
        case DirectionVector::DOWN:
            return -transform.up();
        case DirectionVector::FORWARD:
            return transform.forward();
        case DirectionVector::BACKWARD:
            return -transform.forward();
        case DirectionVector::LEFT:
            return -transform.right();
        case DirectionVector::RIGHT:
            return transform.right();
    }
    // Reached only by a value outside the six names, which then counts as up.
    return transform.up();
}

}  // namespace ZRGameplay
