// Easing curves: every type at its ends and at points worked out from its formula, the selector's
// mapping, and the curve form.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/maths/AnimationCurve.h"
#include "sdk/services/GameCore/ZREase.h"

namespace {
using ZRGameCore::ZREase;
using Type = ZREase::Type;

// Absolute margin for float rounding in the sines, roots and powers. Near 1 it is about 84 float
// steps, far below the gaps between the expected values of different curves.
constexpr float TOLERANCE = 1e-5f;

// Casts without a range check, so that tests can loop over plain numbers and also build values
// that no enumerator has, such as -1 and 32.
[[nodiscard]] Type TypeOf(int value) { return static_cast<Type>(value); }

// The range tests rely on the in, out and in-out forms of a family standing next to each other in
// the enumeration. The exponential formula alone gives 2^-10 at 0, about 0.001, so these curves
// can only hit 0 and 1 exactly if the ends are handled apart from the formula.
[[nodiscard]] bool EndsExactly(Type type) {
    return (type >= Type::IN_EXPO && type <= Type::IN_OUT_EXPO) ||
           (type >= Type::IN_ELASTIC && type <= Type::IN_OUT_ELASTIC);
}

TEST(ZREaseTest, EveryTypeStartsAtZeroAndEndsAtOne) {
    // These bounds pair with the -1 and 32 of the out-of-range test. A type added after 31 needs
    // both moved.
    for (int value = 0; value <= 31; ++value) {
        const Type type = TypeOf(value);
        SCOPED_TRACE("type " + std::to_string(value));
        const auto ease = ZREase::GetEase(type);
        if (EndsExactly(type)) {
            EXPECT_EQ(ease(0.0f), 0.0f);
            EXPECT_EQ(ease(1.0f), 1.0f);
        } else {
            // The other curves calculate their ends as well, so a rounding remainder is allowed.
            EXPECT_NEAR(ease(0.0f), 0.0f, TOLERANCE);
            EXPECT_NEAR(ease(1.0f), 1.0f, TOLERANCE);
        }
    }
}

// One sample of a curve: the ease of this type, called with x, must give the expected value within
// TOLERANCE.
struct Point {
    Type type;
    float x;
    float expected;
};

// Worked out by hand from the formulas; the in-out curves also at 0.25, in their first branch.
const std::vector<Point> POINTS = {
    {Type::LINEAR, 0.5f, 0.5f},
    {Type::IN_SINE, 0.5f, 0.29289322f},   // 1 - cos(pi/4)
    {Type::OUT_SINE, 0.5f, 0.70710678f},  // sin(pi/4)
    {Type::IN_OUT_SINE, 0.5f, 0.5f},
    {Type::IN_OUT_SINE, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
    {Type::IN_BACK, 0.5f, -0.0876975f},       // 2.70158/8 - 1.70158/4: below the start
    {Type::OUT_BACK, 0.5f, 1.0876975f},       // past the end
    {Type::IN_OUT_BACK, 0.5f, 0.5f},
    {Type::IN_OUT_BACK, 0.25f, -0.09968184f},  // 0.25 * (3.5949094 * 0.5 - 2.5949094) / 2
    {Type::IN_QUAD, 0.5f, 0.25f},
    {Type::OUT_QUAD, 0.5f, 0.75f},
    {Type::IN_OUT_QUAD, 0.5f, 0.5f},
    {Type::IN_OUT_QUAD, 0.25f, 0.125f},
    {Type::IN_CUBIC, 0.5f, 0.125f},
    {Type::OUT_CUBIC, 0.5f, 0.875f},
    {Type::IN_OUT_CUBIC, 0.5f, 0.5f},
    {Type::IN_OUT_CUBIC, 0.25f, 0.0625f},
    {Type::IN_QUART, 0.5f, 0.0625f},
    {Type::OUT_QUART, 0.5f, 0.9375f},
    {Type::IN_OUT_QUART, 0.5f, 0.5f},
    {Type::IN_OUT_QUART, 0.25f, 0.03125f},
    {Type::IN_QUINT, 0.5f, 0.03125f},
    {Type::OUT_QUINT, 0.5f, 0.96875f},
    {Type::IN_OUT_QUINT, 0.5f, 0.5f},
    {Type::IN_OUT_QUINT, 0.25f, 0.015625f},
    {Type::IN_EXPO, 0.5f, 0.03125f},   // 2^-5
    {Type::OUT_EXPO, 0.5f, 0.96875f},  // 1 - 2^-5
    {Type::IN_OUT_EXPO, 0.5f, 0.5f},
    {Type::IN_OUT_EXPO, 0.25f, 0.015625f},  // 2^-5 / 2
    {Type::IN_CIRC, 0.5f, 0.1339746f},      // 1 - sqrt(0.75)
    {Type::OUT_CIRC, 0.5f, 0.8660254f},     // sqrt(0.75)
    {Type::IN_OUT_CIRC, 0.5f, 0.5f},
    {Type::IN_OUT_CIRC, 0.25f, 0.0669873f},      // (1 - sqrt(0.75)) / 2
    {Type::IN_ELASTIC, 0.5f, -0.015625f},        // -2^-5 * sin(-690 degrees)
    {Type::OUT_ELASTIC, 0.5f, 1.015625f},        // 2^-5 * sin(510 degrees) + 1
    {Type::IN_OUT_ELASTIC, 0.5f, 0.5f},          // sin(-90 degrees) / 2 + 1
    {Type::IN_OUT_ELASTIC, 0.25f, 0.01196944f},  // -2^-5 * sin(-490 degrees) / 2
    {Type::IN_BOUNCE, 0.5f, 0.234375f},
    {Type::OUT_BOUNCE, 0.5f, 0.765625f},     // 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75
    {Type::OUT_BOUNCE, 1.0f / 2.75f, 1.0f},  // exactly 1/D takes the second branch
    {Type::IN_OUT_BOUNCE, 0.5f, 0.5f},
    {Type::IN_OUT_BOUNCE, 0.25f, 0.1171875f},  // (1 - 0.765625) / 2
    {Type::NONE, 0.5f, 0.5f},
};

// Rows can be checked against each other. IN_BOUNCE mirrors OUT_BOUNCE, so at 0.5 it gives 1 -
// 0.765625 = 0.234375. IN_OUT_CUBIC at 0.25 is half of IN_CUBIC at 0.5, 0.125 / 2 = 0.0625. The
// back and elastic in-out curves use constants of their own, so halving does not work for them.
TEST(ZREaseTest, EveryTypeAnswersItsFormulaInside) {
    for (const auto& point : POINTS) {
        // The loop shares one expectation, so the trace is what tells which row failed.
        SCOPED_TRACE("type " + std::to_string(static_cast<std::int32_t>(point.type)) + " at " +
                     std::to_string(point.x));
        EXPECT_NEAR(ZREase::GetEase(point.type)(point.x), point.expected, TOLERANCE);
    }
}

TEST(ZREaseTest, ValuesOutsideTheEnumerationEaseLinearly) {
    for (const int value : {-1, 32}) {
        SCOPED_TRACE("type " + std::to_string(value));
        const auto ease = ZREase::GetEase(TypeOf(value));
        EXPECT_EQ(ease(0.3f), 0.3f);
        // An input above 1 comes back unchanged, which shows that the linear fallback does not
        // clamp.
        EXPECT_EQ(ease(1.7f), 1.7f);
    }
}

TEST(ZREaseTest, CurveFormEvaluatesTheCurveItselfAndAMissingCurveIsLinear) {
    // The curve ends at 2 instead of 1, so the middle gives 1.0 where a linear ease would give
    // 0.5.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    const auto ease = ZREase::GetEase(&curve);
    EXPECT_NEAR(ease(0.5f), 1.0f, TOLERANCE);
    // The clamping wrap holds the end key outside the keys: the curve decides, not the ease.
    EXPECT_NEAR(ease(1.5f), 2.0f, TOLERANCE);

    // The same ease object is used again after the curve is replaced. It answers 0.25, so it reads
    // the curve through the pointer at each call, and the curve has to outlive the ease.
    curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f);
    EXPECT_NEAR(ease(0.5f), 0.25f, TOLERANCE);

    EXPECT_EQ(ZREase::GetEase(static_cast<const engine::AnimationCurve*>(nullptr))(0.7f), 0.7f);
}

}  // namespace
