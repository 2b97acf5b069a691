#include "platform/engine/maths/QuaternionMath.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {
namespace {

// Axes shorter than this give no rotation.
constexpr float kMinimumAxisLength = 0.000001f;
// Quaternions whose dot product is above this are read as the same rotation, as the engine reads them.
constexpr float kSameRotationDot = 1.0f - 0.000001f;
// Beyond this |sin x| the Euler read-back takes the rotation as looking straight up or down. The
// matrix is computed in double, so y and z still split cleanly far nearer the pole than a float
// threshold (0.999 would misread x by up to 2.5 degrees); this only has to catch the pole itself
// and the float rounding of a quaternion made there.
constexpr double kEulerPole = 0.999999;

// An angle in radians as degrees in [0, 360).
float WrappedDegrees(double radians) noexcept {
    double degrees = std::fmod(radians * (180.0 / std::numbers::pi), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const auto rounded = static_cast<float>(degrees);
    // Just below 360 can round up to it in float.
    return rounded < 360.0f ? rounded : 0.0f;
}

}  // namespace

Quaternion QuaternionMath::Identity() noexcept { return {1.0f, 0.0f, 0.0f, 0.0f}; }

Quaternion QuaternionMath::Euler(float x, float y, float z) noexcept {
    return AngleAxis(y, VectorMath::Up()) * AngleAxis(x, VectorMath::Right()) * AngleAxis(z, VectorMath::Forward());
}

Quaternion QuaternionMath::Euler(const Vector3& degrees) noexcept { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 QuaternionMath::EulerAngles(const Quaternion& rotation) noexcept {
    const glm::dquat q = glm::normalize(glm::dquat(rotation));
    // The entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from:
    // m12 = -sin x; m02 / m22 = tan y and m10 / m11 = tan z, each over cos x.
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m01 = 2.0 * (q.x * q.y - q.w * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

    if (std::abs(m12) < kEulerPole) {
        return {WrappedDegrees(std::asin(-m12)), WrappedDegrees(std::atan2(m02, m22)),
                WrappedDegrees(std::atan2(m10, m11))};
    }
    // Looking straight down (x = 90) the first row holds y - z, looking straight up (x = -90) y + z.
    constexpr double kQuarterTurn = std::numbers::pi / 2.0;
    if (m12 < 0.0) return {WrappedDegrees(kQuarterTurn), WrappedDegrees(std::atan2(m01, m00)), 0.0f};
    return {WrappedDegrees(-kQuarterTurn), WrappedDegrees(std::atan2(-m01, m00)), 0.0f};
}

Quaternion QuaternionMath::AngleAxis(float degrees, const Vector3& axis) noexcept {
    const float length = VectorMath::Magnitude(axis);
    if (length <= kMinimumAxisLength) return Identity();
    const float halfAngle = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(halfAngle) / length;
    return {std::cos(halfAngle), axis.x * s, axis.y * s, axis.z * s};
}

AngleAxisPair QuaternionMath::ToAngleAxis(const Quaternion& rotation) noexcept {
    const Quaternion q = Normalize(rotation);
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    const float degrees = 2.0f * Mathf::Acos(w) * Mathf::Rad2Deg;
    const float sinHalfAngle = std::sqrt(1.0f - w * w);
    // No turn, or a whole one, has no axis of its own.
    if (sinHalfAngle < kMinimumAxisLength) return {degrees, VectorMath::Right()};
    return {degrees, Vector3(q.x, q.y, q.z) / sinHalfAngle};
}

float QuaternionMath::Angle(const Quaternion& a, const Quaternion& b) noexcept {
    // q and -q are the same rotation, hence the absolute value.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > kSameRotationDot ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

float QuaternionMath::Dot(const Quaternion& a, const Quaternion& b) noexcept {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion QuaternionMath::Inverse(const Quaternion& rotation) noexcept { return glm::inverse(rotation); }

Quaternion QuaternionMath::Normalize(const Quaternion& q) noexcept {
    const float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) return Identity();
    return q / length;
}

Quaternion QuaternionMath::Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion QuaternionMath::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept {
    // glm takes the shorter way and falls back to a linear blend for nearly equal rotations,
    // whose result is not quite unit length.
    return Normalize(glm::slerp(a, b, t));
}

Quaternion QuaternionMath::Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    const Quaternion target = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(a + (target - a) * Mathf::Clamp01(t));
}

Quaternion QuaternionMath::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) noexcept {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion QuaternionMath::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 z = VectorMath::Normalize(forward);
    if (z == VectorMath::Zero()) {
        Debug::Log("Look rotation viewing vector is zero");
        return Identity();
    }
    const Vector3 x = VectorMath::Normalize(VectorMath::Cross(upwards, z));
    if (x == VectorMath::Zero()) return FromToRotation(VectorMath::Forward(), z);
    return glm::quat_cast(glm::mat3(x, VectorMath::Cross(z, x), z));
}

Quaternion QuaternionMath::FromToRotation(const Vector3& from, const Vector3& to) noexcept {
    const Vector3 fromDirection = VectorMath::Normalize(from);
    const Vector3 toDirection = VectorMath::Normalize(to);
    if (fromDirection == VectorMath::Zero() || toDirection == VectorMath::Zero()) return Identity();
    return glm::rotation(fromDirection, toDirection);
}

Vector3 QuaternionMath::Rotate(const Quaternion& rotation, const Vector3& point) noexcept { return rotation * point; }

}  // namespace engine
