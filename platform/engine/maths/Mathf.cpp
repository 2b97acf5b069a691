/*
 * Scalar maths for the engine: interpolation, stepping towards a target, angles in degrees,
 * rounding, powers of two and gradient noise. The angle functions reduce to the plain ones by
 * first finding the shortest signed turn with DeltaAngle, which itself rests on Repeat.
 * Conversions to int go through one saturating helper, and the transcendental functions compute in
 * double and narrow the result to float. Nothing is stored between calls; the velocity that
 * SmoothDamp needs belongs to the caller.
 */
#include "platform/engine/maths/Mathf.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/engine/Exceptions.h"

namespace engine {
namespace {

// An integral float as an int, saturating at the ends and answering 0 for NaN.
int SaturatingInt(float integral) noexcept {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(integral)) return 0;
    if (integral <= static_cast<float>(INT_MIN)) return INT_MIN;
    // INT_MAX has no exact float and becomes 2^31 here, which does not fit an int. The test
    // therefore needs >= so that 2^31 itself never reaches the cast.
    if (integral >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(integral);
}

// The smallest power of two at or above v, in 32-bit unsigned arithmetic (0 and values above 2^31 give 0).
std::uint32_t NextPowerOfTwoBits(std::uint32_t v) noexcept {
    // Subtracting first lets a power of two map to itself. The shifts then fill every bit below
    // the highest one: 5 becomes 4, then 7, and the final + 1 gives 8. For 0 the subtraction wraps
    // to all ones and the addition wraps back to 0.
    v -= 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

// Noise lattice: coordinates are taken modulo 2^16 so that any finite input indexes without overflow.
constexpr float kNoisePeriod = 65536.0f;
constexpr std::uint32_t kNoiseMask = 0xFFFF;

std::uint32_t LatticeIndex(float integral) noexcept {
    // fmod keeps the sign, so a cell of -1 stays -1 until the mask turns it into 65535, the
    // neighbour just below 0. The lattice thus continues evenly across zero.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::fmod(integral, kNoisePeriod))) & kNoiseMask;
}

// Each step is reversible in 32-bit arithmetic (the multipliers are odd), so different inputs
// never collide here.
std::uint32_t Mix(std::uint32_t x) noexcept {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The contribution of the lattice point (ix, iy) at offset (dx, dy) from it: the dot product
// with one of eight unit gradients picked by a hash of the point.
float LatticeContribution(std::uint32_t ix, std::uint32_t iy, float dx, float dy) noexcept {
    constexpr float d = std::numbers::sqrt2_v<float> / 2.0f;
    static constexpr std::array<std::array<float, 2>, 8> kGradients{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}}};
    // Masking again wraps the ix + 1 and iy + 1 of the caller from 65536 to 0. Hashing iy before
    // combining it with ix keeps the pair from being treated symmetrically, and the low three bits
    // select one of the eight gradients.
    const auto& gradient = kGradients[Mix((ix & kNoiseMask) ^ Mix(iy & kNoiseMask)) & 7U];
    return gradient[0] * dx + gradient[1] * dy;
}

// 6t^5 - 15t^4 + 10t^3: flat first and second derivatives at the lattice lines.
float Fade(float t) noexcept { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float Mathf::Abs(float value) noexcept { return std::fabs(value); }

int Mathf::Abs(int value) {
    // The magnitude of INT_MIN is one more than INT_MAX, and negating it would be undefined, so
    // this overload can throw while the float one cannot.
    if (value == INT_MIN) throw ZRCore::OverflowException("Negating the minimum value of an int does not fit an int.");
    return value < 0 ? -value : value;
}

// Zero counts as positive and gives 1, never 0.
float Mathf::Sign(float value) noexcept { return value >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Lerp(float a, float b, float t) noexcept { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) noexcept { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) noexcept {
    // Equal ends give 0 instead of dividing by zero. A descending range works as well: from 10 to
    // 0, the value 2.5 gives 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) noexcept {
    // Snapping within reach prevents overshoot. A negative maxDelta never passes this test and
    // moves current away from target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) noexcept {
    const float delta = DeltaAngle(current, target);
    // Within reach the caller's own target is returned. Otherwise the step is taken along the
    // short way and is not wrapped: from 350 towards 10 by 5 gives 355, aiming at 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) noexcept {
    t = Clamp01(t);
    // The cubic is flat at both ends: t = 0.25 becomes 0.15625, so from 0 to 10 the result is
    // 1.5625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) noexcept {
    // The floor must be applied before maxChange is computed from smoothTime.
    smoothTime = Max(detail::kMinimumSmoothTime, smoothTime);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap is what limits the speed: with maxSpeed 10 and smoothTime 0.5, a gap of 20
    // is treated as 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float output = detail::SmoothDampSpring(current, change, currentVelocity, smoothTime, deltaTime);
    // Arriving stops the spring rather than letting it pass the target. The velocity is set to 0
    // directly: the engine's (output - target) / deltaTime is the same 0, except 0 / 0 at a
    // paused frame, which would poison every later step with NaN.
    if ((target - current > 0.0f) == (output > target)) {
        // The test covers both directions: a target above current is reached once output exceeds
        // it, any other target once output is no longer above it.
        currentVelocity = 0.0f;
        return target;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) noexcept {
    // The target is restated relative to current, so 350 to 10 is followed as 350 to 370 and does
    // not swing back through 180.
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::DeltaAngle(float current, float target) noexcept {
    // Repeat brings the difference into one turn, and the upper half is then folded to negative:
    // 350 to 10 gives 20, 10 to 350 gives -20. Exactly opposite angles give +180.
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::LerpAngle(float a, float b, float t) noexcept { return a + DeltaAngle(a, b) * Clamp01(t); }

// Floor, unlike fmod, wraps negative values upwards: Repeat(-1, 3) is 2. The clamp removes a
// rounding error that would leave the range.
float Mathf::Repeat(float t, float length) noexcept { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

// Repeating over twice the length and folding around the middle makes a triangle wave: with length
// 3, a t of 4 gives 2.
float Mathf::PingPong(float t, float length) noexcept { return length - Abs(Repeat(t, length * 2.0f) - length); }

bool Mathf::Approximately(float a, float b) noexcept {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000. The Epsilon term takes
    // over near zero, where the relative part vanishes and the strict < could not accept even two
    // zeros.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// nearbyint rounds in the current mode, which is round-half-to-even unless someone changed it.
float Mathf::Round(float value) noexcept { return std::nearbyint(value); }
int Mathf::RoundToInt(float value) noexcept { return SaturatingInt(Round(value)); }
float Mathf::Floor(float value) noexcept { return std::floor(value); }
int Mathf::FloorToInt(float value) noexcept { return SaturatingInt(Floor(value)); }
float Mathf::Ceil(float value) noexcept { return std::ceil(value); }
int Mathf::CeilToInt(float value) noexcept { return SaturatingInt(Ceil(value)); }

float Mathf::Pow(float value, float power) noexcept {
    return static_cast<float>(std::pow(static_cast<double>(value), static_cast<double>(power)));
}
float Mathf::Sqrt(float value) noexcept { return static_cast<float>(std::sqrt(static_cast<double>(value))); }
float Mathf::Exp(float power) noexcept { return static_cast<float>(std::exp(static_cast<double>(power))); }
float Mathf::Log(float value) noexcept { return static_cast<float>(std::log(static_cast<double>(value))); }
float Mathf::Log(float value, float base) noexcept {
    return static_cast<float>(std::log(static_cast<double>(value)) / std::log(static_cast<double>(base)));
}
float Mathf::Sin(float radians) noexcept { return static_cast<float>(std::sin(static_cast<double>(radians))); }
float Mathf::Cos(float radians) noexcept { return static_cast<float>(std::cos(static_cast<double>(radians))); }
float Mathf::Tan(float radians) noexcept { return static_cast<float>(std::tan(static_cast<double>(radians))); }
float Mathf::Asin(float value) noexcept { return static_cast<float>(std::asin(static_cast<double>(value))); }
float Mathf::Acos(float value) noexcept { return static_cast<float>(std::acos(static_cast<double>(value))); }
float Mathf::Atan(float value) noexcept { return static_cast<float>(std::atan(static_cast<double>(value))); }
float Mathf::Atan2(float y, float x) noexcept {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

bool Mathf::IsPowerOfTwo(int value) noexcept {
    const auto bits = static_cast<std::uint32_t>(value);
    // Clearing the lowest set bit leaves 0 when at most one bit was set, so 0 and INT_MIN also
    // answer true.
    return (bits & (bits - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value) noexcept {
    // The work is done on the unsigned bits: negative values other than INT_MIN give 0, and values
    // above 2^30 give 2^31, which reads as INT_MIN.
    return static_cast<int>(NextPowerOfTwoBits(static_cast<std::uint32_t>(value)));
}

int Mathf::ClosestPowerOfTwo(int value) noexcept {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint32_t next = NextPowerOfTwoBits(bits);
    const std::uint32_t previous = next >> 1;
    // A tie goes up: 5 gives 4, but 6 lies 2 from both 4 and 8 and gives 8. An exact power has
    // distance 0 to next and stays.
    return static_cast<int>(bits - previous < next - bits ? previous : next);
}

float Mathf::PerlinNoise(float x, float y) noexcept {
    // Infinity minus its own floor is NaN, so such input gets the middle value instead.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const float dx = x - cellX;
    const float dy = y - cellY;
    const std::uint32_t ix = LatticeIndex(cellX);
    const std::uint32_t iy = LatticeIndex(cellY);

    // Each corner receives the offset measured from itself, hence dx - 1 on the right. At whole
    // coordinates the offset and both fades are 0, so the final result there is 0.5.
    const float bottom =
        LerpUnclamped(LatticeContribution(ix, iy, dx, dy), LatticeContribution(ix + 1, iy, dx - 1.0f, dy), Fade(dx));
    const float top = LerpUnclamped(LatticeContribution(ix, iy + 1, dx, dy - 1.0f),
                                    LatticeContribution(ix + 1, iy + 1, dx - 1.0f, dy - 1.0f), Fade(dx));
    const float noise = LerpUnclamped(bottom, top, Fade(dy));
    // With unit gradients the noise stays within +-sqrt(2)/2; scale that range onto [0, 1].
    return Clamp01(0.5f + noise * (std::numbers::sqrt2_v<float> / 2.0f));
}

}  // namespace engine
