#pragma once
// One of an object's six axes, named as the spline placer and the pattern movements name the up
// axis they turn about.

#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Transform;
}

namespace ZRGameplay {

enum class DirectionVector { UP = 0, DOWN = 1, FORWARD = 2, BACKWARD = 3, LEFT = 4, RIGHT = 5 };

// The world direction of that axis of the transform.
[[nodiscard]] engine::Vector3 AxisOf(const engine::Transform& transform, DirectionVector direction);

}  // namespace ZRGameplay
