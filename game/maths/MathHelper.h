#pragma once
// The game's small numeric toolbox: mapping and interpolation of numbers, directions and angles in
// the plane, points on circles, nearest objects, and colours. Angles are in degrees unless a name
// or comment says radians. Main thread only: MoveInCircle reads the frame's delta time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Transform;
}

class MathHelper {
public:
    MathHelper() = delete;

    [[nodiscard]] static engine::Vector2 Abs(const engine::Vector2& v) noexcept;
    [[nodiscard]] static engine::Vector3 Abs(const engine::Vector3& v) noexcept;
    [[nodiscard]] static engine::Vector4 Abs(const engine::Vector4& v) noexcept;

    [[nodiscard]] static float MapFloatUnclamped(float value, float inMin, float inMax, float outMin,
                                                 float outMax) noexcept;
    // Clamped to [outMin, outMax].
    [[nodiscard]] static float MapFloatClamped(float value, float inMin, float inMax, float outMin,
                                               float outMax) noexcept;
    [[nodiscard]] static float Remap(float value, float from1, float to1, float from2, float to2) noexcept;
    // The value at the key's place between the keys, held at the ends.
    [[nodiscard]] static float KeyInterpolate(float key, float minKey, float maxKey, float minValue,
                                              float maxValue) noexcept;
    // Wraps on overflow.
    [[nodiscard]] static std::int64_t LongPower(std::int64_t base, std::uint64_t exponent) noexcept;

    // The angle of vec2 - vec1 from +x in (-180, 180], negative below the x axis (by y).
    [[nodiscard]] static float AngleBetween(const engine::Vector2& vec1, const engine::Vector2& vec2) noexcept;
    // The same of the x-y part of the direction, negative when vec2.z < vec1.z.
    [[nodiscard]] static float AngleBetween3D(const engine::Vector3& vec1, const engine::Vector3& vec2) noexcept;
    [[nodiscard]] static engine::Vector3 DirectionTo(const engine::Vector3& from,
                                                     const engine::Vector3& target) noexcept;
    [[nodiscard]] static engine::Vector3 PerpendicularVector2D(const engine::Vector3& v, bool left) noexcept;
    // About the z axis.
    [[nodiscard]] static engine::Vector3 RotateDirectionByAngle(const engine::Vector3& direction, float angle) noexcept;
    [[nodiscard]] static engine::Quaternion LookAt2D(const engine::Vector3& from,
                                                     const engine::Vector3& target) noexcept;

    // Radians from here on, in the x-y plane unless the name ends in 3D (the x-z plane).
    [[nodiscard]] static float AngleOnCircle(const engine::Vector2& centre, const engine::Vector2& point) noexcept;
    [[nodiscard]] static float AngleOnCircle3D(const engine::Vector3& centre, const engine::Vector3& point) noexcept;
    // The point one frame further round the circle.
    [[nodiscard]] static engine::Vector3 MoveInCircle(const engine::Vector3& centre, float radius, float angleOnCircle,
                                                      float angularVelocity, bool clockWise) noexcept;
    // On the unit circle about the centre.
    [[nodiscard]] static engine::Vector3 MoveInCircleByAngle3D(const engine::Vector3& centre, float startAngle,
                                                               float angle) noexcept;
    [[nodiscard]] static engine::Vector3 PointOnCircle(const engine::Vector3& centre, float angle) noexcept;
    [[nodiscard]] static engine::Vector3 PointOnCircle3D(const engine::Vector3& centre, float angle) noexcept;
    // A unit vector in the x-z plane, turned from v's direction there by the angle.
    [[nodiscard]] static engine::Vector3 RotateByAngle(const engine::Vector3& v, float angle) noexcept;

    // The nearest transform strictly closer than maxDistance, the first of equally near ones; null
    // when there is none.
    [[nodiscard]] static engine::Transform* GetClosest(const engine::Vector3& point,
                                                       const std::vector<engine::Transform*>& transforms,
                                                       float maxDistance);
    // Three negative infinities for an empty list.
    [[nodiscard]] static engine::Vector3 GetClosest(const engine::Vector3& point,
                                                    const std::vector<engine::Vector3>& points) noexcept;

    // Into [0, 360).
    [[nodiscard]] static float NormalizeAngle(float angle) noexcept;
    // Clamps within the turn in which the angle lies within 180 of the range's centre:
    // ClampAngle(350, -30, 30) is 350, ClampAngle(300, -30, 30) is 330.
    [[nodiscard]] static float ClampAngle(float angle, float min, float max) noexcept;
    // The rotation about z alone, rounded to the nearest multiple of the precision (ties round up).
    [[nodiscard]] static engine::Quaternion RoundRotation2D(const engine::Quaternion& rotation,
                                                            float anglePrecision) noexcept;
    [[nodiscard]] static engine::Vector3 LimitMagnitude(const engine::Vector3& v, float maxMagnitude) noexcept;

    // Opaque, bright and fairly saturated, hue short of the violets.
    [[nodiscard]] static engine::Color MakeRandomColour() noexcept;
    // RGB or RGBA hexadecimal without "#"; black when the text is no colour.
    [[nodiscard]] static engine::Color HexToColor(std::string_view hex);
    // RRGGBBAA without "#".
    [[nodiscard]] static std::string ColorToHex(const engine::Color& colour);
    [[nodiscard]] static bool AreColoursEqual(const engine::Color& colour1, const engine::Color& colour2,
                                              float tolerance) noexcept;
};
