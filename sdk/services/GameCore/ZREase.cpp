/*
 * Computes eased fractions from a normalised time and hands out a chosen curve as a callable. A
 * lookup by type goes through one table of function pointers that follows the enumeration's
 * numbering, while a lookup by animation curve wraps that curve's own evaluation. The power curves
 * share two small helpers, and the other bounce curves are mirrored or rescaled from
 * EaseOutBounce. The curve functions keep no state, so each result depends on the argument alone.
 */
#include "sdk/services/GameCore/ZREase.h"

#include <array>
#include <cmath>

#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/Mathf.h"

namespace ZRGameCore {
namespace {
using engine::Mathf;

// One swing of the sine takes 3 units of 10x, which is 0.3 of the time range.
constexpr float ELASTIC_C4 = 2.0f * Mathf::PI / 3.0f;
// The in-out curve runs its sine on 20x, so a swing of 4.5 units takes 0.225 of the time range.
constexpr float ELASTIC_C5 = 2.0f * Mathf::PI / 4.5f;

// A negative base, such as x - 1 in the out curves, keeps its sign for odd exponents. An exponent
// of 0 or less gives 1.
constexpr float Power(float x, int exponent) noexcept {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= x;
    return result;
}

// The polynomial in-out curves: the in curve scaled into the first half, its mirror into the second.
constexpr float InOutPower(float x, int exponent) noexcept {
    // With exponent 3, x = 0.25 gives 4 * 0.015625 = 0.0625 and x = 0.75 gives 1 - 0.125 / 2 =
    // 0.9375. Past x = 1 the exponent's parity matters: at 1.5 an exponent of 2 falls back to 0.5,
    // while 3 goes on to 1.5.
    return x < 0.5f ? Power(2.0f, exponent - 1) * Power(x, exponent) : 1.0f - Power(2.0f - 2.0f * x, exponent) / 2.0f;
}

using Curve = float (*)(float) noexcept;

// Indexed by the ease type's number.
constexpr std::array<Curve, 32> CURVES = {
    &ZREase::Linear,         &ZREase::EaseInSine,    &ZREase::EaseOutSine,     &ZREase::EaseInOutSine,
    &ZREase::EaseInBack,     &ZREase::EaseOutBack,   &ZREase::EaseInOutBack,   &ZREase::EaseInQuad,
    &ZREase::EaseOutQuad,    &ZREase::EaseInOutQuad, &ZREase::EaseInCubic,     &ZREase::EaseOutCubic,
    &ZREase::EaseInOutCubic, &ZREase::EaseInQuart,   &ZREase::EaseOutQuart,    &ZREase::EaseInOutQuart,
    &ZREase::EaseInQuint,    &ZREase::EaseOutQuint,  &ZREase::EaseInOutQuint,  &ZREase::EaseInExpo,
    &ZREase::EaseOutExpo,    &ZREase::EaseInOutExpo, &ZREase::EaseInCirc,      &ZREase::EaseOutCirc,
    &ZREase::EaseInOutCirc,  &ZREase::EaseInElastic, &ZREase::EaseOutElastic,  &ZREase::EaseInOutElastic,
    &ZREase::EaseInBounce,   &ZREase::EaseOutBounce, &ZREase::EaseInOutBounce, &ZREase::Linear,
};
}  // namespace

ZREase::EaseFunction ZREase::GetEase(Type type) {
    const auto index = static_cast<std::int32_t>(type);
    // The test is made on the signed number, so -1 is caught here before the cast to an unsigned
    // index could turn it into a huge one.
    if (index < 0 || index >= static_cast<std::int32_t>(CURVES.size())) return &Linear;
    return CURVES[static_cast<std::size_t>(index)];
}

ZREase::EaseFunction ZREase::GetEase(const engine::AnimationCurve* curve) {
    // Null is tested once, at selection, so the returned callable can use the pointer without
    // testing it again.
    if (!curve) return &Linear;
    return [curve](float x) { return curve->Evaluate(x); };
}

float ZREase::Linear(float x) noexcept { return x; }

float ZREase::EaseInSine(float x) noexcept { return 1.0f - std::cos(x * Mathf::PI / 2.0f); }
float ZREase::EaseOutSine(float x) noexcept { return std::sin(x * Mathf::PI / 2.0f); }
float ZREase::EaseInOutSine(float x) noexcept { return -(std::cos(Mathf::PI * x) - 1.0f) / 2.0f; }

// C3 is C1 + 1, which makes the curve end at 1. It dips to about -0.1 near x = 0.42 before it
// rises.
float ZREase::EaseInBack(float x) noexcept { return IN_BACK_C3 * x * x * x - IN_BACK_C1 * x * x; }
float ZREase::EaseOutBack(float x) noexcept {
    return 1.0f + OUT_BACK_C3 * Power(x - 1.0f, 3) + OUT_BACK_C1 * Power(x - 1.0f, 2);
}
float ZREase::EaseInOutBack(float x) noexcept {
    constexpr float c2 = IN_OUT_BACK_C2;
    // Both branches give 0.5 at x = 0.5, because the c2 terms cancel there; a different c2 changes
    // the overshoot but not the join.
    if (x < 0.5f) return Power(2.0f * x, 2) * ((c2 + 1.0f) * 2.0f * x - c2) / 2.0f;
    return (Power(2.0f * x - 2.0f, 2) * ((c2 + 1.0f) * (2.0f * x - 2.0f) + c2) + 2.0f) / 2.0f;
}

float ZREase::EaseInQuad(float x) noexcept { return Power(x, 2); }
float ZREase::EaseOutQuad(float x) noexcept { return 1.0f - Power(1.0f - x, 2); }
float ZREase::EaseInOutQuad(float x) noexcept { return InOutPower(x, 2); }

float ZREase::EaseInCubic(float x) noexcept { return Power(x, 3); }
float ZREase::EaseOutCubic(float x) noexcept { return 1.0f - Power(1.0f - x, 3); }
float ZREase::EaseInOutCubic(float x) noexcept { return InOutPower(x, 3); }

float ZREase::EaseInQuart(float x) noexcept { return Power(x, 4); }
float ZREase::EaseOutQuart(float x) noexcept { return 1.0f - Power(1.0f - x, 4); }
float ZREase::EaseInOutQuart(float x) noexcept { return InOutPower(x, 4); }

float ZREase::EaseInQuint(float x) noexcept { return Power(x, 5); }
float ZREase::EaseOutQuint(float x) noexcept { return 1.0f - Power(1.0f - x, 5); }
float ZREase::EaseInOutQuint(float x) noexcept { return InOutPower(x, 5); }

// Without the test the curve would start at 2^-10, about 0.001, instead of 0.
float ZREase::EaseInExpo(float x) noexcept { return x == 0.0f ? 0.0f : std::exp2(10.0f * x - 10.0f); }
float ZREase::EaseOutExpo(float x) noexcept { return x == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * x); }
float ZREase::EaseInOutExpo(float x) noexcept {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    // The exponent reaches 0 at the middle, so this half ends at 1 / 2 and the next begins at (2 -
    // 1) / 2.
    if (x < 0.5f) return std::exp2(20.0f * x - 10.0f) / 2.0f;
    return (2.0f - std::exp2(10.0f - 20.0f * x)) / 2.0f;
}

// A quarter of the unit circle: x = 0.6 gives 1 - sqrt(0.64) = 0.2.
float ZREase::EaseInCirc(float x) noexcept { return 1.0f - std::sqrt(1.0f - Power(x, 2)); }
float ZREase::EaseOutCirc(float x) noexcept { return std::sqrt(1.0f - Power(x - 1.0f, 2)); }
float ZREase::EaseInOutCirc(float x) noexcept {
    if (x < 0.5f) return (1.0f - std::sqrt(1.0f - Power(2.0f * x, 2))) / 2.0f;
    return (std::sqrt(1.0f - Power(2.0f - 2.0f * x, 2)) + 1.0f) / 2.0f;
}

float ZREase::EaseInElastic(float x) noexcept {
    if (x == 0.0f || x == 1.0f) return x;
    // The offset 10.75 puts the sine at -1 when x = 1, since -0.75 * 2 * PI / 3 is -PI / 2, so the
    // curve lands on 1.
    return -std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * ELASTIC_C4);
}
float ZREase::EaseOutElastic(float x) noexcept {
    if (x == 0.0f || x == 1.0f) return x;
    return std::exp2(-10.0f * x) * std::sin((10.0f * x - 0.75f) * ELASTIC_C4) + 1.0f;
}
float ZREase::EaseInOutElastic(float x) noexcept {
    if (x == 0.0f || x == 1.0f) return x;
    // At x = 0.5 the angle is -1.125 * ELASTIC_C5 = -PI / 2, so both halves meet at 0.5. Changing
    // the offset or the constant alone would open a jump there.
    if (x < 0.5f) return -(std::exp2(20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * ELASTIC_C5)) / 2.0f;
    return std::exp2(10.0f - 20.0f * x) * std::sin((20.0f * x - 11.125f) * ELASTIC_C5) / 2.0f + 1.0f;
}

float ZREase::EaseInBounce(float x) noexcept { return 1.0f - EaseOutBounce(1.0f - x); }
float ZREase::EaseOutBounce(float x) noexcept {
    constexpr float n = OUT_BOUNCE_N1;
    constexpr float d = OUT_BOUNCE_D1;
    // Four parabolas of the same steepness. Since n equals d * d, the first reaches 1 at x = 1 /
    // d, and the added heights make each later arc start and end at 1: the second gives 0.25 +
    // 0.75 at both its edges. The constants therefore have to change together.
    if (x < 1.0f / d) return n * x * x;
    if (x < 2.0f / d) return n * Power(x - 1.5f / d, 2) + 0.75f;
    if (x < 2.5f / d) return n * Power(x - 2.25f / d, 2) + 0.9375f;
    return n * Power(x - 2.625f / d, 2) + 0.984375f;
}
float ZREase::EaseInOutBounce(float x) noexcept {
    if (x < 0.5f) return (1.0f - EaseOutBounce(1.0f - 2.0f * x)) / 2.0f;
    return (1.0f + EaseOutBounce(2.0f * x - 1.0f)) / 2.0f;
}

}  // namespace ZRGameCore
