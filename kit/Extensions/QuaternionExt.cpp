#include "kit/Extensions/QuaternionExt.h"

#include <cmath>

#include "platform/engine/maths/QuaternionMath.h"

namespace ZRGameplay {

bool QuaternionExt::SameOrientation(const engine::Quaternion& q1, const engine::Quaternion& q2) noexcept {
    return std::abs(engine::QuaternionMath::Dot(q1, q2)) > 0.999999f;
}

}  // namespace ZRGameplay
