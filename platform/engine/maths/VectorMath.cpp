/*
 * Vector arithmetic on top of glm, where the bodies that Vector2 and Vector3 share are templates
 * in the unnamed namespace and the public overloads forward to them. Slerp and RotateTowards take
 * a longer path: they split each vector into length and unit direction, get an angle and axis from
 * TurnBetween, rotate with Turned and scale to a new length. Inputs too short to have a direction,
 * or too nearly parallel to give an axis, take a straight-line step instead. Nothing here keeps
 * state between calls; the velocity of SmoothDamp belongs to the caller.
 */
#include "platform/engine/maths/VectorMath.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// Below this length a vector has no usable direction.
constexpr float kDirectionEpsilon = 1e-5f;
// Below this product of lengths two vectors have no angle between them.
constexpr float kAngleEpsilon = 1e-15f;

// The shared bodies of the Vector2 and Vector3 overloads.
template <typename V>
float SqrMagnitudeOf(const V& v) noexcept {
    return glm::dot(v, v);
}

template <typename V>
float MagnitudeOf(const V& v) noexcept {
    return std::sqrt(glm::dot(v, v));
}

template <typename V>
V NormalizeOf(const V& v) noexcept {
    // The test is written so that a NaN length fails it too and gives zero, and so that no
    // division by zero can happen.
    const float length = MagnitudeOf(v);
    return length > kDirectionEpsilon ? v / length : V(0.0f);
}

template <typename V>
float AngleOf(const V& from, const V& to) noexcept {
    // One square root of the product replaces two separate ones. From (1, 0) to (0, 2) this is
    // sqrt(1 * 4) = 2, the cosine is 0 and the angle 90 degrees.
    const float denominator = std::sqrt(SqrMagnitudeOf(from) * SqrMagnitudeOf(to));
    if (denominator < kAngleEpsilon) return 0.0f;
    // Rounding can push the cosine of (nearly) parallel vectors past 1.
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

// Leaves t unclamped, so callers that need the segment only must clamp first: from 2 to 6, t =
// 0.25 gives 3 and t = 1.5 gives 8.
template <typename V>
V LerpOf(const V& a, const V& b, float t) noexcept {
    return a + (b - a) * t;
}

template <typename V>
V MoveTowardsOf(const V& current, const V& target, float maxDistanceDelta) noexcept {
    const V toTarget = target - current;
    const float sqrDistance = glm::dot(toTarget, toTarget);
    // The zero test keeps the division below from producing NaN. The sign of the step is checked
    // before squaring because the square loses it: a step of -2 at distance 1 would otherwise
    // count as an arrival, since 1 <= 4.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result (1.2, 1.6).
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitudeOf(const V& vector, float maxLength) noexcept {
    const float sqrLength = glm::dot(vector, vector);
    // Comparing squares spares the root for vectors that are short enough. (3, 4) limited to 2.5
    // has 25 > 6.25 and becomes (1.5, 2); an infinite limit returns the vector unchanged.
    if (sqrLength > maxLength * maxLength) return vector / std::sqrt(sqrLength) * maxLength;
    return vector;
}

template <typename V>
V SmoothDampOf(const V& current, const V& target, V& currentVelocity, float smoothTime, float maxSpeed,
               float deltaTime) noexcept {
    smoothTime = Mathf::Max(detail::kMinimumSmoothTime, smoothTime);
    // The speed limit works by shortening the offset from the target that the spring sees, not by
    // cutting the result, so direction is kept across the components.
    const V change = ClampMagnitudeOf(current - target, maxSpeed * smoothTime);
    const V output = detail::SmoothDampSpring(current, change, currentVelocity, smoothTime, deltaTime);
    // Arriving stops the spring rather than letting it pass the target (see Mathf::SmoothDamp).
    if (glm::dot(target - current, output - target) > 0.0f) {
        // A positive dot product means that the output lies beyond the target as seen from
        // current: going from 0 to 10 with an output of 10.2 gives 10 * 0.2 > 0. The velocity is
        // cleared with it, or the next call would start by carrying on past the target.
        currentVelocity = V(0.0f);
        return target;
    }
    return output;
}

// Takes away twice the part of the direction that lies along the normal. (1, -1) off the normal
// (0, 1) has a dot product of -1 and becomes (1, 1). The normal is used as given, so one that is
// not of unit length scales that part by its squared length.
template <typename V>
V ReflectOf(const V& inDirection, const V& inNormal) noexcept {
    return -2.0f * glm::dot(inNormal, inDirection) * inNormal + inDirection;
}

template <typename V, typename Pick>
V Componentwise(const V& a, const V& b, Pick pick) noexcept {
    V result;
    for (typename V::length_type i = 0; i < V::length(); ++i) result[i] = pick(a[i], b[i]);
    return result;
}

// Through Mathf's comparisons, so that NaN components pick as the engine's do.
constexpr auto kMin = [](float a, float b) noexcept { return Mathf::Min(a, b); };
constexpr auto kMax = [](float a, float b) noexcept { return Mathf::Max(a, b); };

// A unit vector at right angles to the unit vector n: in the y-z plane when n points mostly
// along z, else in the x-y plane, as the engine picks it.
Vector3 Perpendicular(const Vector3& n) noexcept {
    constexpr float kHalfSqrt2 = std::numbers::sqrt2_v<float> / 2.0f;
    // For a unit vector the choice of plane keeps the root below away from zero: here z squared is
    // over a half, and in the other case x and y squared together make at least about a half. For
    // (0, 0, 1) the result is (0, -1, 0).
    if (std::fabs(n.z) > kHalfSqrt2) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// How far and about which axis the unit direction `from` turns to reach the unit direction `to`
// whose cosine with it is `cosine` (not nearly 1). Opposite directions turn half a circle about
// any perpendicular axis.
struct Turn {
    float angle;
    Vector3 axis;
};

Turn TurnBetween(const Vector3& from, const Vector3& to, float cosine) noexcept {
    // Near -1 the cross product almost vanishes and has no usable direction, so the axis is chosen
    // instead of computed. The limit of 1e-5 on the cosine is about 0.26 degrees from exactly
    // opposite.
    if (cosine < -1.0f + kDirectionEpsilon) return {Mathf::PI, Perpendicular(from)};
    // No clamp is needed before acos: the branch above has taken the cosines near -1, and both
    // callers leave before this for those near 1.
    return {std::acos(cosine), NormalizeOf(glm::cross(from, to))};
}

// The axis must have unit length, because glm::angleAxis builds the quaternion from it without
// normalising.
Vector3 Turned(const Vector3& direction, float radians, const Vector3& axis) noexcept {
    return glm::angleAxis(radians, axis) * direction;
}

// current changed towards target by at most maxDelta, never past it.
float StepLength(float current, float target, float maxDelta) noexcept {
    const float delta = target - current;
    // Both directions use a positive distance: from 5 to 3 with a maxDelta of 1, delta is -2 and
    // the result 5 - Min(2, 1) = 4.
    return delta > 0.0f ? current + Mathf::Min(delta, maxDelta) : current - Mathf::Min(-delta, maxDelta);
}

}  // namespace

float VectorMath::Distance(const Vector2& a, const Vector2& b) noexcept { return MagnitudeOf(a - b); }
float VectorMath::Distance(const Vector3& a, const Vector3& b) noexcept { return MagnitudeOf(a - b); }
float VectorMath::SqrMagnitude(const Vector2& v) noexcept { return SqrMagnitudeOf(v); }
float VectorMath::SqrMagnitude(const Vector3& v) noexcept { return SqrMagnitudeOf(v); }
float VectorMath::Magnitude(const Vector2& v) noexcept { return MagnitudeOf(v); }
float VectorMath::Magnitude(const Vector3& v) noexcept { return MagnitudeOf(v); }
Vector2 VectorMath::Normalize(const Vector2& v) noexcept { return NormalizeOf(v); }
Vector3 VectorMath::Normalize(const Vector3& v) noexcept { return NormalizeOf(v); }
float VectorMath::Dot(const Vector2& a, const Vector2& b) noexcept { return glm::dot(a, b); }
float VectorMath::Dot(const Vector3& a, const Vector3& b) noexcept { return glm::dot(a, b); }
Vector3 VectorMath::Cross(const Vector3& a, const Vector3& b) noexcept { return glm::cross(a, b); }

float VectorMath::Angle(const Vector2& from, const Vector2& to) noexcept { return AngleOf(from, to); }
float VectorMath::Angle(const Vector3& from, const Vector3& to) noexcept { return AngleOf(from, to); }

float VectorMath::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) noexcept {
    // Only the sign of the dot product counts, so axis needs no unit length. From forward to right
    // the cross product is (0, 1, 0), which about the up axis gives +90.
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

float VectorMath::SignedAngle(const Vector2& from, const Vector2& to) noexcept {
    // This is the z component of the cross product of the two vectors laid in the x-y plane; from
    // (1, 0) to (0, 1) it is 1, giving +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 VectorMath::Lerp(const Vector2& a, const Vector2& b, float t) noexcept {
    // A t outside [0, 1] stops at an end: 1.5 gives the same result as 1.
    return LerpOf(a, b, Mathf::Clamp01(t));
}
Vector3 VectorMath::Lerp(const Vector3& a, const Vector3& b, float t) noexcept {
    return LerpOf(a, b, Mathf::Clamp01(t));
}
Vector2 VectorMath::LerpUnclamped(const Vector2& a, const Vector2& b, float t) noexcept { return LerpOf(a, b, t); }
Vector3 VectorMath::LerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept { return LerpOf(a, b, t); }

Vector2 VectorMath::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) noexcept {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}
Vector3 VectorMath::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) noexcept {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector3 VectorMath::Slerp(const Vector3& a, const Vector3& b, float t) noexcept {
    // Clamped before the early returns, so that their straight lerps stay between a and b as well.
    t = Mathf::Clamp01(t);
    const float aLength = Magnitude(a);
    const float bLength = Magnitude(b);
    if (aLength < kDirectionEpsilon || bLength < kDirectionEpsilon) return LerpOf(a, b, t);
    const Vector3 aDirection = a / aLength;
    const float cosine = Dot(aDirection, b / bLength);
    // Nearly parallel directions give no reliable rotation axis, and over so small an angle a lerp
    // hardly differs from the arc.
    if (cosine > 1.0f - kDirectionEpsilon) return LerpOf(a, b, t);
    const Turn turn = TurnBetween(aDirection, b / bLength, cosine);
    // Direction and length are interpolated separately. From (1, 0, 0) to (0, 0, 3) at t = 0.5 the
    // direction turns 45 degrees and the length is 2, where a plain lerp would cut the corner at
    // about 1.58.
    return Turned(aDirection, turn.angle * t, turn.axis) * Mathf::LerpUnclamped(aLength, bLength, t);
}

Vector3 VectorMath::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                  float maxMagnitudeDelta) noexcept {
    const float currentLength = Magnitude(current);
    const float targetLength = Magnitude(target);
    if (currentLength <= kDirectionEpsilon || targetLength <= kDirectionEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float cosine = Dot(from, to);
    // With the directions already aligned only the length is left to change, so the radian limit
    // plays no part here.
    if (cosine > 1.0f - kDirectionEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Turn turn = TurnBetween(from, to, cosine);
    // Each limit applies by itself: from (2, 0, 0) to (0, 0, 5) with limits 0.5 and 1, the result
    // is turned by 0.5 radians and 3 long. Taking the smaller angle stops the turn at the target's
    // direction.
    return Turned(from, Mathf::Min(maxRadiansDelta, turn.angle), turn.axis) *
           StepLength(currentLength, targetLength, maxMagnitudeDelta);
}

Vector2 VectorMath::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime) noexcept {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
Vector3 VectorMath::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime) noexcept {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 VectorMath::Project(const Vector3& vector, const Vector3& onNormal) noexcept {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return Zero();
    // Dividing by the squared length makes up for a normal of any length: (3, 4, 0) onto (2, 0, 0)
    // is (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return onNormal * Dot(vector, onNormal) / sqrLength;
}

Vector3 VectorMath::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) noexcept {
    const float sqrLength = Dot(planeNormal, planeNormal);
    if (sqrLength < Mathf::Epsilon) return vector;
    // Removes what Project would return: (3, 4, 0) with the normal (0, 2, 0) loses (0, 4, 0) and
    // leaves (3, 0, 0).
    return vector - planeNormal * Dot(vector, planeNormal) / sqrLength;
}

Vector2 VectorMath::Reflect(const Vector2& inDirection, const Vector2& inNormal) noexcept {
    return ReflectOf(inDirection, inNormal);
}
Vector3 VectorMath::Reflect(const Vector3& inDirection, const Vector3& inNormal) noexcept {
    return ReflectOf(inDirection, inNormal);
}

Vector2 VectorMath::ClampMagnitude(const Vector2& vector, float maxLength) noexcept {
    return ClampMagnitudeOf(vector, maxLength);
}
Vector3 VectorMath::ClampMagnitude(const Vector3& vector, float maxLength) noexcept {
    return ClampMagnitudeOf(vector, maxLength);
}

Vector2 VectorMath::Scale(const Vector2& a, const Vector2& b) noexcept { return a * b; }
Vector3 VectorMath::Scale(const Vector3& a, const Vector3& b) noexcept { return a * b; }

Vector2 VectorMath::Min(const Vector2& a, const Vector2& b) noexcept { return Componentwise(a, b, kMin); }
Vector3 VectorMath::Min(const Vector3& a, const Vector3& b) noexcept { return Componentwise(a, b, kMin); }
Vector2 VectorMath::Max(const Vector2& a, const Vector2& b) noexcept { return Componentwise(a, b, kMax); }
Vector3 VectorMath::Max(const Vector3& a, const Vector3& b) noexcept { return Componentwise(a, b, kMax); }

}  // namespace engine
