#pragma once
// Easing curves: pure functions from a normalised time to an eased fraction, the ease types that
// name them, and the selector that turns a type or an animation curve into a callable.
//
// Every curve is applied to any x, also outside [0, 1] (unclamped tweens pass values past 1).
// The in-out curves take their first branch below 0.5. The expo and elastic curves test their
// ends for equality, so they answer exactly 0 and 1 there; the others do within float rounding.

#include <cstdint>
#include <functional>

namespace engine {
class AnimationCurve;
}

namespace ZRGameCore {

class ZREase {
public:
    // The numbers are stored in component fields, so they never change.
    enum class Type : std::int32_t {
        LINEAR = 0,
        IN_SINE = 1,
        OUT_SINE = 2,
        IN_OUT_SINE = 3,
        IN_BACK = 4,
        OUT_BACK = 5,
        IN_OUT_BACK = 6,
        IN_QUAD = 7,
        OUT_QUAD = 8,
        IN_OUT_QUAD = 9,
        IN_CUBIC = 10,
        OUT_CUBIC = 11,
        IN_OUT_CUBIC = 12,
        IN_QUART = 13,
        OUT_QUART = 14,
        IN_OUT_QUART = 15,
        IN_QUINT = 16,
        OUT_QUINT = 17,
        IN_OUT_QUINT = 18,
        IN_EXPO = 19,
        OUT_EXPO = 20,
        IN_OUT_EXPO = 21,
        IN_CIRC = 22,
        OUT_CIRC = 23,
        IN_OUT_CIRC = 24,
        IN_ELASTIC = 25,
        OUT_ELASTIC = 26,
        IN_OUT_ELASTIC = 27,
        IN_BOUNCE = 28,
        OUT_BOUNCE = 29,
        IN_OUT_BOUNCE = 30,
        NONE = 31,  // no type chosen; eases linearly
    };

    using EaseFunction = std::function<float(float)>;

    static constexpr float IN_BACK_C1 = 1.70158f;
    static constexpr float IN_BACK_C3 = 2.70158f;
    static constexpr float OUT_BACK_C1 = 1.70158f;
    static constexpr float OUT_BACK_C3 = 2.70158f;
    static constexpr float IN_OUT_BACK_C1 = 1.70158f;
    static constexpr float IN_OUT_BACK_C2 = 2.5949094f;  // 1.70158 * 1.525
    static constexpr float OUT_BOUNCE_N1 = 7.5625f;
    static constexpr float OUT_BOUNCE_D1 = 2.75f;

    ZREase() = delete;

    // LINEAR, NONE and every value outside the enumeration select Linear.
    [[nodiscard]] static EaseFunction GetEase(Type type);
    // Evaluates the curve itself, not a copy, so later edits of the curve show; the curve must
    // outlive the function. A missing curve eases linearly.
    [[nodiscard]] static EaseFunction GetEase(const engine::AnimationCurve* curve);

    [[nodiscard]] static float Linear(float x) noexcept;
    [[nodiscard]] static float EaseInSine(float x) noexcept;
    [[nodiscard]] static float EaseOutSine(float x) noexcept;
    [[nodiscard]] static float EaseInOutSine(float x) noexcept;
    [[nodiscard]] static float EaseInBack(float x) noexcept;
    [[nodiscard]] static float EaseOutBack(float x) noexcept;
    [[nodiscard]] static float EaseInOutBack(float x) noexcept;
    [[nodiscard]] static float EaseInQuad(float x) noexcept;
    [[nodiscard]] static float EaseOutQuad(float x) noexcept;
    [[nodiscard]] static float EaseInOutQuad(float x) noexcept;
    [[nodiscard]] static float EaseInCubic(float x) noexcept;
    [[nodiscard]] static float EaseOutCubic(float x) noexcept;
    [[nodiscard]] static float EaseInOutCubic(float x) noexcept;
    [[nodiscard]] static float EaseInQuart(float x) noexcept;
    [[nodiscard]] static float EaseOutQuart(float x) noexcept;
    [[nodiscard]] static float EaseInOutQuart(float x) noexcept;
    [[nodiscard]] static float EaseInQuint(float x) noexcept;
    [[nodiscard]] static float EaseOutQuint(float x) noexcept;
    [[nodiscard]] static float EaseInOutQuint(float x) noexcept;
    [[nodiscard]] static float EaseInExpo(float x) noexcept;
    [[nodiscard]] static float EaseOutExpo(float x) noexcept;
    [[nodiscard]] static float EaseInOutExpo(float x) noexcept;
    [[nodiscard]] static float EaseInCirc(float x) noexcept;
    [[nodiscard]] static float EaseOutCirc(float x) noexcept;
    [[nodiscard]] static float EaseInOutCirc(float x) noexcept;
    [[nodiscard]] static float EaseInElastic(float x) noexcept;
    [[nodiscard]] static float EaseOutElastic(float x) noexcept;
    [[nodiscard]] static float EaseInOutElastic(float x) noexcept;
    [[nodiscard]] static float EaseInBounce(float x) noexcept;
    [[nodiscard]] static float EaseOutBounce(float x) noexcept;
    [[nodiscard]] static float EaseInOutBounce(float x) noexcept;
};

}  // namespace ZRGameCore
