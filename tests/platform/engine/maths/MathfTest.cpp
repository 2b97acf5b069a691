/*
 * Checks the scalar helpers: rounding, wrapping, angles, interpolation, tolerance, spring damping,
 * powers and noise. Most tests are tables of inputs with results worked out by hand, and the edge
 * cases are the point: halves, negative input, NaN, overflow, empty lists and equal bounds. The
 * damping tests call the function frame after frame, since each call reads and rewrites the
 * velocity passed by reference. Noise is sampled over a grid, where only its bounds, continuity
 * and spread are checked.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct UnaryCase {
    float input;
    float expected;
};

struct BinaryCase {
    float a;
    float b;
    float expected;
};

// The default tolerance of 0 demands equal results, which works because the tables use inputs
// whose arithmetic is exact in float.
void ExpectTable(const char* name, const std::function<float(float, float)>& fn, const std::vector<BinaryCase>& cases,
                 float tolerance = 0.0f) {
    for (const auto& c : cases) {
        EXPECT_NEAR(fn(c.a, c.b), c.expected, tolerance) << name << "(" << c.a << ", " << c.b << ")";
    }
}

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
    // Halves go to the even side: 0.5 to 0, 1.5 and 2.5 both to 2, 3.5 to 4. Always rounding
    // halves up would give 3 for 2.5.
    const std::vector<UnaryCase> cases{{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},  {3.5f, 4.0f},  {-0.5f, 0.0f},
                                       {-1.5f, -2.0f}, {-2.5f, -2.0f}, {0.49f, 0.0f}, {0.51f, 1.0f}, {-0.51f, -1.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.input), c.expected) << c.input;
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << c.input;
    }
}

TEST(MathfTest, FloorAndCeilGoDownAndUpAlsoForNegatives) {
    // Truncating would give 0 here; floor must go down to -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.99f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfTest, IntConversionsSaturateAndMapNaNToZero) {
    // Converting a float outside the range of int is undefined in C++, so the helpers must limit
    // the value before the cast. NaN has no nearest integer and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeTimes) {
    // Repeat(-1, 3) is 2, not the -1 that std::fmod would give. The length itself wraps to 0, so
    // the result stays below the length.
    ExpectTable(
        "Repeat", Mathf::Repeat,
        {{7.0f, 3.0f, 1.0f}, {-1.0f, 3.0f, 2.0f}, {-3.0f, 3.0f, 0.0f}, {3.0f, 3.0f, 0.0f}, {-0.5f, 2.0f, 1.5f}});
    // A full cycle is twice the length. With length 2, time 3 is 1 past the turn and gives 2 - 1 =
    // 1, and -1 wraps to 3 within the cycle and gives the same.
    ExpectTable("PingPong", Mathf::PingPong,
                {{0.5f, 2.0f, 0.5f},
                 {2.0f, 2.0f, 2.0f},
                 {3.0f, 2.0f, 1.0f},
                 {4.0f, 2.0f, 0.0f},
                 {5.0f, 2.0f, 1.0f},
                 {-1.0f, 2.0f, 1.0f},
                 {-3.0f, 2.0f, 1.0f}});
}

TEST(MathfTest, DeltaAngleTakesTheShorterWayWithin180) {
    // From 10 to 350 the difference of 340 is shortened to -20. Half a turn reads as +180
    // whichever sign the input has, so the range is above -180 up to and including 180.
    ExpectTable("DeltaAngle", Mathf::DeltaAngle,
                {{10.0f, 350.0f, -20.0f},
                 {350.0f, 10.0f, 20.0f},
                 {0.0f, 180.0f, 180.0f},
                 {0.0f, -180.0f, 180.0f},
                 {0.0f, 190.0f, -170.0f},
                 {0.0f, 540.0f, 180.0f},
                 {-720.0f, 45.0f, 45.0f}});
}

TEST(MathfTest, AngleHelpersGoTheShorterWayWithoutWrappingTheResult) {
    // The way from 350 to 10 is +20, so half of it ends at 360, which is not brought back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    // 270 lies 90 below 0 by the shorter way, so the midpoint is -45 and not 135.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 270.0f, 0.5f), -45.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);

    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Within reach it answers the target as given, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, InterpolationClampsOrNotAsNamed) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    // Reversed ends work too: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    // Equal ends would divide by zero, so the answer is fixed at 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    // -2t^3 + 3t^2 at t = 1/4 is 5/32.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTargetAndANegativeStepMovesAway) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The target lies at +10, so a step of -3 goes the other way and ends at -3.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);
}

TEST(MathfTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it takes the positive branch as well.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(MathfTest, AbsOfTheSmallestIntThrows) {
    EXPECT_EQ(Mathf::Abs(-7), 7);
    // The positive counterpart of INT_MIN is one more than INT_MAX and does not fit in an int.
    EXPECT_THROW(static_cast<void>(Mathf::Abs(INT_MIN)), ZRCore::OverflowException);
}

TEST(MathfTest, MinAndMaxOfListsAnswerZeroWhenEmpty) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 7, 2}), 7);
    // Empty braces alone have no element type, so the list type is spelled out to pick the float
    // or the int overload.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitudeAndHasAFloorNearZero) {
    // The allowed difference is about a millionth of the larger value: near 1000 a gap of 0.0009
    // passes and 0.002 does not, and near 0.001 a gap of 2e-9 is already too much. At zero that
    // share vanishes, so a tiny fixed minimum takes over.
    struct Case {
        float a;
        float b;
        bool expected;
    };
    const std::vector<Case> cases{
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {1000.0f, 1000.0009f, true},  {1000.0f, 1000.002f, false},
        {0.0f, 1e-44f, true},       {0.0f, 1e-40f, false},   {-1.0f, -1.0f - 1e-7f, true}, {1e-3f, 1.000002e-3f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
}

TEST(MathfTest, ClampDoesNotReorderItsBounds) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    // The bounds are given as 1 and 0. The lower bound is applied as given, so 0.5 becomes 1;
    // swapping the bounds would have left it at 0.5.
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 1.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(MathfTest, SmoothDampStepMatchesTheSpringFormula) {
    // smoothTime 1, dt 0.5: omega 2, x 1, decay 1 / 2.715.
    constexpr float kDecay = 1.0f / 2.715f;
    // The divisor comes from 1 + x + 0.48x^2 + 0.235x^3 at x = omega * dt = 1, which is 2.715.
    float velocity = 0.0f;
    // The change is 0 - 10 = -10 and the spring term (0 + 2 * -10) * 0.5 = -10, so the result is
    // 10 + (-10 - 10) * decay.
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.5f), 10.0f - 20.0f * kDecay, 1e-5f);
    EXPECT_NEAR(velocity, 20.0f * kDecay, 1e-5f);

    // A maximum speed of 2 limits the change that one call works on to 2 * smoothTime.
    velocity = 0.0f;
    // The change is cut from -10 to -2, so the call works towards 2 instead of 10: 2 + (-2 - 2) *
    // decay. The velocity had to be reset first, as the call above changed it.
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 2.0f, 0.5f), 2.0f - 4.0f * kDecay, 1e-5f);
    EXPECT_NEAR(velocity, 4.0f * kDecay, 1e-5f);
}

TEST(MathfTest, SmoothDampSnapsToTheTargetInsteadOfOvershooting) {
    // Starting 0.1 short at speed 100, an unchecked step would pass 10. The result must be exactly
    // the target, with the velocity cleared so that the next call does not move on.
    float velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.5f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampReachesTheTargetMonotonically) {
    // Runs in both directions, so the overshoot check is exercised for rising and falling values.
    for (const float target : {10.0f, -10.0f}) {
        float current = 0.0f;
        float velocity = 0.0f;
        for (int frame = 0; frame < 200; ++frame) {
            const float next = Mathf::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 0.02f);
            ASSERT_LE(std::fabs(target - next), std::fabs(target - current)) << "frame " << frame;
            // The product turns negative if a step leaves on the far side of zero from the target,
            // which the distance check alone would name less clearly.
            ASSERT_GE(next * target, 0.0f) << "frame " << frame;
            ASSERT_LE(std::fabs(next), std::fabs(target)) << "frame " << frame;
            current = next;
        }
        EXPECT_NEAR(current, target, 1e-3f);
    }
}

TEST(MathfTest, SmoothDampAtAPausedFrameKeepsAFiniteVelocity) {
    float velocity = 0.0f;
    // The time step is 0 and the value is already at the target, so a velocity worked out as
    // distance over time would be 0 / 0, and the NaN would spoil later frames.
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampAngleGoesUpThrough360) {
    float velocity = 0.0f;
    float current = 350.0f;
    for (int frame = 0; frame < 10; ++frame) {
        // The target 10 is reached by going up 20 degrees, as if it were 370. The running angle is
        // not wrapped, so each frame must be larger than the last.
        const float next = Mathf::SmoothDampAngle(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_GT(next, current);
        current = next;
    }
}

TEST(MathfTest, PowersOfTwoFollowTheBitRules) {
    // 1 << 30 is the largest power of two that an int holds.
    for (const int value : {1, 2, 64, 1 << 30}) EXPECT_TRUE(Mathf::IsPowerOfTwo(value)) << value;
    for (const int value : {3, 6, 100}) EXPECT_FALSE(Mathf::IsPowerOfTwo(value)) << value;

    struct Case {
        int value;
        int next;
        int closest;
    };
    // Ties of the closest power (6 between 4 and 8, 12 between 8 and 16) go up.
    const std::vector<Case> cases{{1, 1, 1},    {3, 4, 4},    {5, 8, 4},       {6, 8, 8}, {7, 8, 8},
                                  {12, 16, 16}, {19, 32, 16}, {139, 256, 128}, {0, 0, 0}};
    // 19 lies 3 above 16 and 13 below 32, so the next power is 32 but the closest is 16. Zero
    // stays zero in both.
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(MathfTest, PowersAndLogarithms) {
    EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    // The second argument is the base; the call below without one uses the natural logarithm.
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
    // The first argument is y, so (y 1, x -1) lies in the second quadrant at 135 degrees.
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, -1.0f) * Mathf::Rad2Deg, 135.0f);
    EXPECT_FLOAT_EQ(Mathf::Sin(30.0f * Mathf::Deg2Rad), 0.5f);
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndHalfOnTheLattice) {
    // At whole coordinates the noise sits at its midpoint, and NaN input gives the same value
    // instead of spreading.
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(kNaN, 1.0f), 0.5f);
    // Each starts at the opposite end of the range, so the first sample replaces it.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        for (int j = 0; j < 40; ++j) {
            // The uneven steps place samples at many different offsets within the cells, on both
            // sides of zero.
            const float x = -20.0f + i * 0.1037f;
            const float y = -2.0f + j * 0.0913f;
            const float value = Mathf::PerlinNoise(x, y);
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
            // Continuous: a step of 0.001 moves it far less than a jump between cells would.
            ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - value), 0.005f);
            lowest = Mathf::Min(lowest, value);
            highest = Mathf::Max(highest, value);
        }
    }
    // It actually varies, over a good part of the range.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    // The pattern repeats after 65536. Both x values are exact in float, so the results can be
    // compared for equality.
    EXPECT_EQ(Mathf::PerlinNoise(12.25f, 5.5f), Mathf::PerlinNoise(12.25f + 65536.0f, 5.5f));
}

}  // namespace
}  // namespace engine
