/*
 * Snaps, measures and turns 2D vectors, computing each result from the arguments alone.
 */
#include "kit/Extensions/Vector2Ext.h"

#include <cmath>

#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {
namespace {
// fmod keeps the sign of the value: with step 2, 7.5 gives 6 and -7.5 gives -6. A zero step is
// passed over because fmod would return NaN.
float SnapCoordinate(float value, float step) noexcept { return step == 0.0f ? value : value - std::fmod(value, step); }
}  // namespace

engine::Vector2 Vector2Ext::Snap(const engine::Vector2& v, float snapX, float snapY) noexcept {
    return {SnapCoordinate(v.x, snapX), SnapCoordinate(v.y, snapY == -1.0f ? snapX : snapY)};
}

float Vector2Ext::AngleSigned(const engine::Vector2& a, const engine::Vector2& b) noexcept {
    return engine::VectorMath::SignedAngle(a, b);
}

engine::Vector2 Vector2Ext::Rotate(const engine::Vector2& v, float degree) noexcept {
    const float radians = degree * engine::Mathf::Deg2Rad;
    const float cos = engine::Mathf::Cos(radians);
    const float sin = engine::Mathf::Sin(radians);
    // Turning (1, 0) by 90 degrees gives about (0, 1).
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace ZRGameplay
