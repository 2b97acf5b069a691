/*
 * Computes each result from its arguments alone, except that MoveInCircle also reads the frame
 * time and MakeRandomColour draws random numbers. The two AngleBetween functions share one arc
 * cosine helper and add the sign themselves, while the circle functions use atan2 and stay in
 * radians. An angle from the first group must therefore be converted before it goes to the second.
 * Random colours are picked as hue, saturation and value and converted by FromHsv.
 */
#include "game/maths/MathHelper.h"

#include <cmath>
#include <limits>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/maths/VectorMath.h"
#include "sdk/base/Debugging/Debugger.h"

using engine::Mathf;
using engine::QuaternionMath;
using engine::Vector2;
using engine::Vector3;
using engine::VectorMath;

namespace {

// Below this, a direction has no angle.
constexpr float ANGLE_EPSILON = 1e-15f;

// The angle of a direction from +x, 0 to 180.
float AngleFromXAxis(const Vector2& direction) noexcept {
    const float length = VectorMath::Magnitude(direction);
    // Without this, two equal points would divide zero by zero; they get the angle 0 instead.
    if (length < ANGLE_EPSILON) return 0.0f;
    // Rounding can push the ratio just past 1, where acos has no result, hence the clamp.
    return std::acos(Mathf::Clamp(direction.x / length, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// Hue counts in whole turns and wraps, so 1.25 equals 0.25. Within each sixth of the circle one
// channel stays at value, one at the low p, and the third falls as q or rises as t. Hue 0.5 with
// full saturation and value gives sector 3, f 0, p 0 and q 1, so the result is cyan (0, 1, 1).
engine::Color FromHsv(float hue, float saturation, float value) noexcept {
    const float h = (hue - std::floor(hue)) * 6.0f;
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p};
        case 1:
            return {q, value, p};
        case 2:
            return {p, value, t};
        case 3:
            return {p, q, value};
        case 4:
            return {t, p, value};
        default:
            return {value, p, q};
    }
}

}  // namespace

Vector2 MathHelper::Abs(const Vector2& v) noexcept { return {std::fabs(v.x), std::fabs(v.y)}; }

Vector3 MathHelper::Abs(const Vector3& v) noexcept { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

engine::Vector4 MathHelper::Abs(const engine::Vector4& v) noexcept {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}

// inMax must differ from inMin, as their difference is the divisor. A value of 5 from 0..10 onto
// 100..200 gives 5 * 100 / 10 + 100 = 150.
float MathHelper::MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) noexcept {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// outMin must not exceed outMax: with 10 and 0, a mapped 5 counts as below outMin and returns 10.
// KeyInterpolate takes such descending ranges.
float MathHelper::MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) noexcept {
    const float mapped = MapFloatUnclamped(value, inMin, inMax, outMin, outMax);
    if (mapped < outMin) return outMin;
    return mapped > outMax ? outMax : mapped;
}

// Follows the same line as MapFloatUnclamped but divides first, so the last digits may differ.
float MathHelper::Remap(float value, float from1, float to1, float from2, float to2) noexcept {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Clamps the fraction rather than the result, so the values may descend: a quarter of the way from
// 10 to 0 is 7.5. The two keys must differ.
float MathHelper::KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) noexcept {
    const float t = Mathf::Clamp01((key - minKey) / (maxKey - minKey));
    return minValue + t * (maxValue - minValue);
}

std::int64_t MathHelper::LongPower(std::int64_t base, std::uint64_t exponent) noexcept {
    // Unsigned arithmetic wraps where a signed overflow would be undefined.
    std::uint64_t result = 1;
    // One multiplication per step, so the time grows with the exponent. Exponent 0 leaves 1 for
    // any base, zero included.
    for (std::uint64_t i = 0; i < exponent; ++i) result *= static_cast<std::uint64_t>(base);
    return static_cast<std::int64_t>(result);
}

float MathHelper::AngleBetween(const Vector2& vec1, const Vector2& vec2) noexcept {
    const float angle = AngleFromXAxis(vec2 - vec1);
    // The arc cosine cannot tell up from down, so y supplies the sign: from (1, 1) to (1, -1) it
    // yields 90 and the result is -90.
    return vec2.y < vec1.y ? -angle : angle;
}

float MathHelper::AngleBetween3D(const Vector3& vec1, const Vector3& vec2) noexcept {
    const float angle = AngleFromXAxis(Vector2(vec2.x - vec1.x, vec2.y - vec1.y));
    return vec2.z < vec1.z ? -angle : angle;
}

// The points must differ, because their distance is the divisor.
Vector3 MathHelper::DirectionTo(const Vector3& from, const Vector3& target) noexcept {
    const Vector3 direction = target - from;
    return direction / VectorMath::Magnitude(direction);
}

Vector3 MathHelper::PerpendicularVector2D(const Vector3& v, bool left) noexcept {
    return left ? Vector3(v.y, -v.x, 0.0f) : Vector3(-v.y, v.x, 0.0f);
}

Vector3 MathHelper::RotateDirectionByAngle(const Vector3& direction, float angle) noexcept {
    return QuaternionMath::AngleAxis(angle, VectorMath::Forward()) * direction;
}

// The angle is that of the line from target back to from, less 90, so the local down axis faces
// the target. A target straight above gives -90 - 90 = -180.
engine::Quaternion MathHelper::LookAt2D(const Vector3& from, const Vector3& target) noexcept {
    return QuaternionMath::Euler(0.0f, 0.0f, std::atan2(from.y - target.y, from.x - target.x) * Mathf::Rad2Deg - 90.0f);
}

float MathHelper::AngleOnCircle(const Vector2& centre, const Vector2& point) noexcept {
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

float MathHelper::AngleOnCircle3D(const Vector3& centre, const Vector3& point) noexcept {
    return std::atan2(point.z - centre.z, point.x - centre.x);
}

// The velocity is in radians per second: 2 over a 0.02 second frame adds 0.04. The new angle is
// not returned, so the caller must advance its own before the next frame. The result lies at z 0
// whatever the centre's z.
Vector3 MathHelper::MoveInCircle(const Vector3& centre, float radius, float angleOnCircle, float angularVelocity,
                                 bool clockWise) noexcept {
    const float angle = angleOnCircle + (clockWise ? -angularVelocity : angularVelocity) * engine::Time::deltaTime();
    return {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius, 0.0f};
}

Vector3 MathHelper::MoveInCircleByAngle3D(const Vector3& centre, float startAngle, float angle) noexcept {
    return PointOnCircle3D(centre, startAngle + angle);
}

Vector3 MathHelper::PointOnCircle(const Vector3& centre, float angle) noexcept {
    return {centre.x + std::cos(angle), centre.y + std::sin(angle), 0.0f};
}

// The height is 0, not the centre's y, so a caller working above the ground plane must add it
// back.
Vector3 MathHelper::PointOnCircle3D(const Vector3& centre, float angle) noexcept {
    return {centre.x + std::cos(angle), 0.0f, centre.z + std::sin(angle)};
}

// Only the heading of v survives; its length and y are dropped. A v without x and z counts as
// pointing along +x.
Vector3 MathHelper::RotateByAngle(const Vector3& v, float angle) noexcept {
    const float turned = std::atan2(v.z, v.x) + angle;
    return {std::cos(turned), 0.0f, std::sin(turned)};
}

engine::Transform* MathHelper::GetClosest(const Vector3& point, const std::vector<engine::Transform*>& transforms,
                                          float maxDistance) {
    engine::Transform* closest = nullptr;
    // Starting from maxDistance lets one strict comparison enforce both the range and the
    // first-of-equals rule.
    float closestDistance = maxDistance;
    for (engine::Transform* transform : transforms) {
        if (!transform) continue;
        const float distance = VectorMath::Distance(point, transform->position());
        if (distance < closestDistance) {
            closest = transform;
            closestDistance = distance;
        }
    }
    return closest;
}

Vector3 MathHelper::GetClosest(const Vector3& point, const std::vector<Vector3>& points) noexcept {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    Vector3 closest(-infinity);
    float closestDistance = infinity;
    for (const Vector3& candidate : points) {
        const float distance = VectorMath::Distance(point, candidate);
        if (distance < closestDistance) {
            closest = candidate;
            closestDistance = distance;
        }
    }
    return closest;
}

float MathHelper::NormalizeAngle(float angle) noexcept {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330,
    // while 750 gives 30 directly.
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Moves the range to the angle's turn instead of wrapping the angle. For -400 with -30..30, turns
// is floor(-220 / 360) = -1, the range becomes -390..-330 and the result is -390. min must not
// exceed max.
float MathHelper::ClampAngle(float angle, float min, float max) noexcept {
    const float centre = (min + max) / 2.0f;
    const float turns = std::floor((angle - (centre - 180.0f)) / 360.0f);
    // Whole turns in 32 bits; none for a count that is not finite or does not fit.
    const bool fits = std::isfinite(turns) && std::fabs(turns * 360.0f) < 2147483520.0f;
    // Converting a float that does not fit an integer is undefined, so the cast runs only after
    // the test.
    const float offset = fits ? static_cast<float>(static_cast<std::int32_t>(turns) * 360) : 0.0f;
    const float lower = offset + min;
    const float upper = offset + max;
    if (angle < lower) return lower;
    return angle > upper ? upper : angle;
}

// Drops any turn about x and y. With precision 45, a z of 100 lies between 90 and 135 and goes to
// 90. The precision must not be zero.
engine::Quaternion MathHelper::RoundRotation2D(const engine::Quaternion& rotation, float anglePrecision) noexcept {
    const float z = QuaternionMath::EulerAngles(rotation).z;
    const float lower = std::floor(z / anglePrecision) * anglePrecision;
    const float upper = std::ceil(z / anglePrecision) * anglePrecision;
    return QuaternionMath::Euler(0.0f, 0.0f, z - lower < upper - z ? lower : upper);
}

Vector3 MathHelper::LimitMagnitude(const Vector3& v, float maxMagnitude) noexcept {
    // Comparing squares spares the square root for vectors already within the limit. A longer one
    // keeps its direction: (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0).
    if (VectorMath::SqrMagnitude(v) <= maxMagnitude * maxMagnitude) return v;
    const float length = VectorMath::Magnitude(v);
    return length > 1e-5f ? v / length * maxMagnitude : Vector3(0.0f);
}

engine::Color MathHelper::MakeRandomColour() noexcept {
    // 0.8 of a turn is 4.8 sixths, so FromHsv never reaches its last sector, from magenta back to
    // red.
    const float hue = ZRCore::Random::Range(0.0f, 0.8f);
    const float saturation = ZRCore::Random::Range(0.5f, 0.8f);
    const float value = ZRCore::Random::Range(0.8f, 1.0f);
    return FromHsv(hue, saturation, value);
}

engine::Color MathHelper::HexToColor(std::string_view hex) {
    engine::Color colour = engine::Color::black();
    // Appended rather than "#" + text: GCC 12 reports a false overlapping copy (-Wrestrict, GCC
    // bug 105329) in the optimised insert at the front of a string.
    std::string html = "#";
    html += hex;
    if (!engine::Color::TryParseHtmlString(html, colour)) {
        ZRCore::Debugging::Debugger::Error("HexToColor: \"" + std::string(hex) + "\" is no colour");
        // A fixed black, so the result does not depend on what a failed parse leaves in colour.
        return engine::Color::black();
    }
    return colour;
}

std::string MathHelper::ColorToHex(const engine::Color& colour) { return engine::Color::ToHtmlStringRGBA(colour); }

// Alpha counts like the other channels. The comparison is strict, so a tolerance of 0 makes even
// identical colours unequal.
bool MathHelper::AreColoursEqual(const engine::Color& colour1, const engine::Color& colour2, float tolerance) noexcept {
    return std::fabs(colour1.r - colour2.r) < tolerance && std::fabs(colour1.g - colour2.g) < tolerance &&
           std::fabs(colour1.b - colour2.b) < tolerance && std::fabs(colour1.a - colour2.a) < tolerance;
}
