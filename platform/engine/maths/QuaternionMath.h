#pragma once
// Rotations with the engine's conventions on top of glm. Left-handed, y up, z forward, angles in
// degrees: a positive angle turns clockwise as seen from the tip of its axis, so
// AngleAxis(90, Up()) turns Forward() into Right(). Euler angles apply z, then x, then y
// (Euler(x, y, z) == AngleAxis(y, Up()) * AngleAxis(x, Right()) * AngleAxis(z, Forward())) and
// read back each in [0, 360). glm's q * v rotates vectors the same way, so Rotate is just that.

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/VectorMath.h"

namespace engine {

// A rotation as an angle in degrees about a unit axis.
struct AngleAxisPair {
    float angle = 0.0f;
    Vector3 axis;
};

class QuaternionMath {
public:
    [[nodiscard]] static Quaternion Identity() noexcept;

    [[nodiscard]] static Quaternion Euler(float x, float y, float z) noexcept;
    [[nodiscard]] static Quaternion Euler(const Vector3& degrees) noexcept;
    // The Euler angles of a rotation, each in [0, 360), with x in [0, 90] or [270, 360). Looking
    // straight up or down only the sum or difference of y and z is defined; z reads 0 there.
    [[nodiscard]] static Vector3 EulerAngles(const Quaternion& rotation) noexcept;

    // Identity for a zero axis; the axis need not be unit length.
    [[nodiscard]] static Quaternion AngleAxis(float degrees, const Vector3& axis) noexcept;
    // The angle in [0, 360]; the axis is Right() for a rotation of (nearly) no angle.
    [[nodiscard]] static AngleAxisPair ToAngleAxis(const Quaternion& rotation) noexcept;

    // The angle in degrees of the smallest rotation taking a to b, in [0, 180].
    [[nodiscard]] static float Angle(const Quaternion& a, const Quaternion& b) noexcept;
    [[nodiscard]] static float Dot(const Quaternion& a, const Quaternion& b) noexcept;
    [[nodiscard]] static Quaternion Inverse(const Quaternion& rotation) noexcept;
    // Identity for a zero quaternion.
    [[nodiscard]] static Quaternion Normalize(const Quaternion& q) noexcept;

    // Spherical interpolation along the shorter way; t is clamped to [0, 1].
    [[nodiscard]] static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    [[nodiscard]] static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept;
    // Normalised linear interpolation along the shorter way: cheaper than Slerp, not at constant
    // speed; t is clamped to [0, 1].
    [[nodiscard]] static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    // Turns from towards to by at most maxDegreesDelta, never past it.
    [[nodiscard]] static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                                  float maxDegreesDelta) noexcept;

    // The rotation that turns Forward() to forward and Up() as near to upwards as it can. Identity
    // (and a log line, as the engine writes) for a zero forward; for a forward along upwards, the
    // shortest turn from Forward().
    [[nodiscard]] static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = VectorMath::Up());
    // The shortest rotation turning the direction from to the direction to; identity when either is zero.
    [[nodiscard]] static Quaternion FromToRotation(const Vector3& from, const Vector3& to) noexcept;

    [[nodiscard]] static Vector3 Rotate(const Quaternion& rotation, const Vector3& point) noexcept;
};

}  // namespace engine
