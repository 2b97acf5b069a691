#pragma once
// Whether two rotations turn alike: q and -q are the same orientation.

#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class QuaternionExt {
public:
    QuaternionExt() = delete;

    [[nodiscard]] static bool SameOrientation(const engine::Quaternion& q1, const engine::Quaternion& q2) noexcept;
    [[nodiscard]] static bool DifferentOrientation(const engine::Quaternion& q1,
                                                   const engine::Quaternion& q2) noexcept {
        return !SameOrientation(q1, q2);
    }
};

}  // namespace ZRGameplay
