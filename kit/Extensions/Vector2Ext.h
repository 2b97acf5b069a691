#pragma once
// Helpers over 2D vectors. Angles are in degrees, positive counter-clockwise (from x towards y).

#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class Vector2Ext {
public:
    Vector2Ext() = delete;

    // Each coordinate truncated towards zero to a multiple of its step; a snapY of -1 takes snapX,
    // and a step of 0 leaves its coordinate as it is.
    [[nodiscard]] static engine::Vector2 Snap(const engine::Vector2& v, float snapX, float snapY = -1.0f) noexcept;
    // The angle from a to b in [-180, 180]; 0 when either is (nearly) zero.
    [[nodiscard]] static float AngleSigned(const engine::Vector2& a, const engine::Vector2& b) noexcept;
    [[nodiscard]] static engine::Vector2 LeftNormal(const engine::Vector2& v) noexcept { return {-v.y, v.x}; }
    [[nodiscard]] static engine::Vector2 RightNormal(const engine::Vector2& v) noexcept { return {v.y, -v.x}; }
    // Turned counter-clockwise by the angle.
    [[nodiscard]] static engine::Vector2 Rotate(const engine::Vector2& v, float degree) noexcept;
    // v itself, still a 2D vector: where a 3D vector is wanted, the caller widens it with z = 0.
    [[nodiscard]] static engine::Vector2 ToVector3(const engine::Vector2& v) noexcept { return v; }
};

}  // namespace ZRGameplay
