#pragma once
// Vector maths with the engine's exact rules on top of glm. The world is left-handed, y up,
// z forward: Cross(Right(), Up()) is Forward(), and a positive SignedAngle about Up() turns
// Forward() towards Right() (clockwise seen from above). Angles are in degrees, except
// RotateTowards's step, which is in radians as the engine's is. A vector shorter than 1e-5
// normalises to zero.

#include "platform/engine/Time.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {

class VectorMath {
public:
    [[nodiscard]] static constexpr Vector3 Forward() noexcept { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Back() noexcept { return {0.0f, 0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector3 Up() noexcept { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Down() noexcept { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Right() noexcept { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Left() noexcept { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 One() noexcept { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Zero() noexcept { return {0.0f, 0.0f, 0.0f}; }

    [[nodiscard]] static float Distance(const Vector2& a, const Vector2& b) noexcept;
    [[nodiscard]] static float Distance(const Vector3& a, const Vector3& b) noexcept;
    [[nodiscard]] static float SqrMagnitude(const Vector2& v) noexcept;
    [[nodiscard]] static float SqrMagnitude(const Vector3& v) noexcept;
    [[nodiscard]] static float Magnitude(const Vector2& v) noexcept;
    [[nodiscard]] static float Magnitude(const Vector3& v) noexcept;
    [[nodiscard]] static Vector2 Normalize(const Vector2& v) noexcept;
    [[nodiscard]] static Vector3 Normalize(const Vector3& v) noexcept;
    [[nodiscard]] static float Dot(const Vector2& a, const Vector2& b) noexcept;
    [[nodiscard]] static float Dot(const Vector3& a, const Vector3& b) noexcept;
    [[nodiscard]] static Vector3 Cross(const Vector3& a, const Vector3& b) noexcept;

    // The unsigned angle in [0, 180] degrees; 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(const Vector2& from, const Vector2& to) noexcept;
    [[nodiscard]] static float Angle(const Vector3& from, const Vector3& to) noexcept;
    // Angle, negative when Cross(from, to) points away from axis (positive when at right angles to it).
    [[nodiscard]] static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) noexcept;
    // Positive counter-clockwise (from x towards y).
    [[nodiscard]] static float SignedAngle(const Vector2& from, const Vector2& to) noexcept;

    [[nodiscard]] static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) noexcept;
    [[nodiscard]] static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept;
    [[nodiscard]] static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) noexcept;
    [[nodiscard]] static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept;
    // Steps towards target by at most maxDistanceDelta; a negative step moves away.
    [[nodiscard]] static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                                             float maxDistanceDelta) noexcept;
    [[nodiscard]] static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                                             float maxDistanceDelta) noexcept;
    // Turns the direction along the great circle and lerps the magnitude; t is clamped to [0, 1].
    // Opposite directions turn about an axis at right angles to a; a (nearly) zero vector lerps.
    [[nodiscard]] static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) noexcept;
    // Turns current towards target by at most maxRadiansDelta and changes its magnitude by at
    // most maxMagnitudeDelta, never past the target.
    [[nodiscard]] static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                               float maxMagnitudeDelta) noexcept;
    // Mathf::SmoothDamp for vectors: maxSpeed limits the length of the change, and the target
    // is never passed along the line towards it.
    [[nodiscard]] static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                                            float smoothTime, float maxSpeed = Mathf::Infinity,
                                            float deltaTime = Time::deltaTime()) noexcept;
    [[nodiscard]] static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                                            float smoothTime, float maxSpeed = Mathf::Infinity,
                                            float deltaTime = Time::deltaTime()) noexcept;

    // Zero for a zero normal.
    [[nodiscard]] static Vector3 Project(const Vector3& vector, const Vector3& onNormal) noexcept;
    // The vector itself for a zero normal.
    [[nodiscard]] static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) noexcept;
    // Mirrors inDirection off the plane whose (unit) normal is inNormal.
    [[nodiscard]] static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) noexcept;
    [[nodiscard]] static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) noexcept;
    [[nodiscard]] static Vector2 ClampMagnitude(const Vector2& vector, float maxLength) noexcept;
    [[nodiscard]] static Vector3 ClampMagnitude(const Vector3& vector, float maxLength) noexcept;

    // Componentwise.
    [[nodiscard]] static Vector2 Scale(const Vector2& a, const Vector2& b) noexcept;
    [[nodiscard]] static Vector3 Scale(const Vector3& a, const Vector3& b) noexcept;
    [[nodiscard]] static Vector2 Min(const Vector2& a, const Vector2& b) noexcept;
    [[nodiscard]] static Vector3 Min(const Vector3& a, const Vector3& b) noexcept;
    [[nodiscard]] static Vector2 Max(const Vector2& a, const Vector2& b) noexcept;
    [[nodiscard]] static Vector3 Max(const Vector3& a, const Vector3& b) noexcept;
};

}  // namespace engine
