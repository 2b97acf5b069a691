#pragma once
// Helpers over 3D vectors. Angles are in degrees.

#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class Vector3Ext {
public:
    Vector3Ext() = delete;

    // The angle from a to b about the normal: positive when a × b points along it.
    [[nodiscard]] static float AngleSigned(const engine::Vector3& a, const engine::Vector3& b,
                                           const engine::Vector3& normal) noexcept;
    // The point turned by the rotation about the origin.
    [[nodiscard]] static engine::Vector3 RotateAround(const engine::Vector3& point, const engine::Vector3& origin,
                                                      const engine::Quaternion& rotation) noexcept {
        return origin + rotation * (point - origin);
    }
    [[nodiscard]] static engine::Vector2 ToVector2(const engine::Vector3& v) noexcept { return {v.x, v.y}; }
    // Within a thousandth of a unit of each other (squared distance below 1e-6).
    [[nodiscard]] static bool Approximately(const engine::Vector3& a, const engine::Vector3& b) noexcept;
    [[nodiscard]] static bool NotApproximately(const engine::Vector3& a, const engine::Vector3& b) noexcept {
        return !Approximately(a, b);
    }
};

}  // namespace ZRGameplay
