#pragma once
// Scalar maths with the engine's exact rules: angles in degrees unless a name says radians,
// Lerp clamps its fraction, InverseLerp of an empty range is 0, Sign(0) is 1, Round and
// RoundToInt send halves to the even neighbour, and conversions to int saturate (NaN gives 0),
// as float-to-int conversion does on the phone's processor. Trigonometry and powers are computed
// in double and rounded to float, as the engine does.

#include <concepts>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "platform/engine/Time.h"

namespace engine {

template <typename T>
concept MathfNumber = std::integral<T> || std::floating_point<T>;

class Mathf {
public:
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the engine's Epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    [[nodiscard]] static float Abs(float value) noexcept;
    // Throws ZRCore::OverflowException for the smallest int, whose negation does not fit.
    [[nodiscard]] static int Abs(int value);
    // 1 for zero and positive values, -1 otherwise.
    [[nodiscard]] static float Sign(float value) noexcept;

    // b unless a compares smaller (larger for Max), as the engine compares: a NaN on either side picks b.
    template <MathfNumber T>
    [[nodiscard]] static constexpr T Min(T a, T b) noexcept {
        return a < b ? a : b;
    }
    template <MathfNumber T>
    [[nodiscard]] static constexpr T Max(T a, T b) noexcept {
        return a > b ? a : b;
    }
    // 0 for an empty list.
    template <MathfNumber T>
    [[nodiscard]] static constexpr T Min(std::initializer_list<T> values) noexcept {
        return Fold(values, [](T a, T b) { return Min(a, b); });
    }
    template <MathfNumber T>
    [[nodiscard]] static constexpr T Max(std::initializer_list<T> values) noexcept {
        return Fold(values, [](T a, T b) { return Max(a, b); });
    }

    // The bounds are not reordered: Clamp(v, 2, 1) answers 2 below 2 and 1 otherwise.
    template <MathfNumber T>
    [[nodiscard]] static constexpr T Clamp(T value, T min, T max) noexcept {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    [[nodiscard]] static constexpr float Clamp01(float value) noexcept { return Clamp(value, 0.0f, 1.0f); }

    [[nodiscard]] static float Lerp(float a, float b, float t) noexcept;
    [[nodiscard]] static float LerpUnclamped(float a, float b, float t) noexcept;
    [[nodiscard]] static float InverseLerp(float a, float b, float value) noexcept;
    // Steps towards target by at most maxDelta; a negative maxDelta moves away.
    [[nodiscard]] static float MoveTowards(float current, float target, float maxDelta) noexcept;
    // As MoveTowards, along the shorter way round; answers target itself once within reach.
    [[nodiscard]] static float MoveTowardsAngle(float current, float target, float maxDelta) noexcept;
    [[nodiscard]] static float SmoothStep(float from, float to, float t) noexcept;

    // One step of a critically damped spring from current towards target, reaching it in about
    // smoothTime seconds and never passing it; currentVelocity carries the spring from call to
    // call, and the step is this frame's Time::deltaTime() unless given.
    [[nodiscard]] static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                                          float maxSpeed = Infinity, float deltaTime = Time::deltaTime()) noexcept;
    // SmoothDamp in degrees along the shorter way round; the result is not wrapped.
    [[nodiscard]] static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                               float maxSpeed = Infinity, float deltaTime = Time::deltaTime()) noexcept;

    // The shortest signed turn from current to target, in (-180, 180].
    [[nodiscard]] static float DeltaAngle(float current, float target) noexcept;
    // Lerp along the shorter way round; the result is not wrapped (LerpAngle(350, 10, 0.5) is 360).
    [[nodiscard]] static float LerpAngle(float a, float b, float t) noexcept;
    // t wrapped into [0, length], also for negative t.
    [[nodiscard]] static float Repeat(float t, float length) noexcept;
    // t bounced between 0 and length, also for negative t.
    [[nodiscard]] static float PingPong(float t, float length) noexcept;
    // Equal within a millionth of the larger magnitude, or within 8 Epsilon near zero.
    [[nodiscard]] static bool Approximately(float a, float b) noexcept;

    [[nodiscard]] static float Round(float value) noexcept;
    [[nodiscard]] static int RoundToInt(float value) noexcept;
    [[nodiscard]] static float Floor(float value) noexcept;
    [[nodiscard]] static int FloorToInt(float value) noexcept;
    [[nodiscard]] static float Ceil(float value) noexcept;
    [[nodiscard]] static int CeilToInt(float value) noexcept;

    [[nodiscard]] static float Pow(float value, float power) noexcept;
    [[nodiscard]] static float Sqrt(float value) noexcept;
    [[nodiscard]] static float Exp(float power) noexcept;
    [[nodiscard]] static float Log(float value) noexcept;
    [[nodiscard]] static float Log(float value, float base) noexcept;
    [[nodiscard]] static float Sin(float radians) noexcept;
    [[nodiscard]] static float Cos(float radians) noexcept;
    [[nodiscard]] static float Tan(float radians) noexcept;
    [[nodiscard]] static float Asin(float value) noexcept;
    [[nodiscard]] static float Acos(float value) noexcept;
    [[nodiscard]] static float Atan(float value) noexcept;
    [[nodiscard]] static float Atan2(float y, float x) noexcept;

    // The power-of-two helpers work on the 32-bit pattern, as the engine's do: 0 counts as a
    // power of two, NextPowerOfTwo(0) is 0, ties of ClosestPowerOfTwo go up, and answers above
    // 2^30 do not fit an int and wrap.
    [[nodiscard]] static bool IsPowerOfTwo(int value) noexcept;
    [[nodiscard]] static int NextPowerOfTwo(int value) noexcept;
    [[nodiscard]] static int ClosestPowerOfTwo(int value) noexcept;

    // Smooth deterministic 2D gradient noise in [0, 1] (our own lattice and hash, not the
    // engine's values): 0.5 on every integer lattice point, repeating every 65536 units; a
    // non-finite coordinate answers 0.5.
    [[nodiscard]] static float PerlinNoise(float x, float y) noexcept;

private:
    template <typename T, typename Pick>
    static constexpr T Fold(std::initializer_list<T> values, Pick pick) noexcept {
        if (values.size() == 0) return T{};
        T result = *values.begin();
        for (const T value : values) result = pick(value, result);
        return result;
    }
};

namespace detail {
// The critically damped spring shared by the scalar and vector smooth-damps: moves current
// towards current - change over deltaTime and updates velocity. Callers clamp the change to the
// maximum speed and guard the overshoot, which differ for scalars and vectors.
template <typename T>
[[nodiscard]] T SmoothDampSpring(const T& current, const T& change, T& velocity, float smoothTime,
                                 float deltaTime) noexcept {
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, close approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const T temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return (current - change) + (change + temp) * decay;
}

// The engine lets a smoothing time shrink to a tenth of a millisecond, no further.
inline constexpr float kMinimumSmoothTime = 0.0001f;
}  // namespace detail

}  // namespace engine
