/*
 * Checks vector operations against results worked out by hand, in a space where x is right, y is
 * up and z is forward. Exact comparison is used where the result must be a given vector, such as a
 * target reached or an input returned unchanged, and a tolerance where roots or trigonometry
 * round. SmoothDamp is the one operation here with state: it reads and updates the caller's
 * velocity, which has to be carried from one call to the next.
 */
#include <cmath>
#include <vector>

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

#include "platform/engine/maths/VectorMath.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

using V = VectorMath;
// Each component of a unit vector lying midway between two axes, at 45 degrees to both.
constexpr float kHalfSqrt2 = 0.70710678f;

TEST(VectorMathTest, TheNamedDirectionsFormALeftHandedBasis) {
    // Products of axis vectors hold nothing but 0 and 1 in size, so exact equality works, and a
    // negative zero still compares equal to zero.
    EXPECT_EQ(V::Cross(V::Right(), V::Up()), V::Forward());
    EXPECT_EQ(V::Cross(V::Up(), V::Forward()), V::Right());
    EXPECT_EQ(V::Cross(V::Forward(), V::Right()), V::Up());
    EXPECT_EQ(V::Back(), -V::Forward());
    EXPECT_EQ(V::Left(), -V::Right());
    EXPECT_EQ(V::Down(), -V::Up());
}

TEST(VectorMathTest, NormalizeSendsVectorsShorterThan1e5ToZero) {
    EXPECT_TRUE(zrtest::Near(V::Normalize(Vector3(3.0f, 4.0f, 0.0f)), Vector3(0.6f, 0.8f, 0.0f)));
    EXPECT_EQ(V::Normalize(Vector3(1e-6f, 0.0f, 0.0f)), V::Zero());
    // Just above the limit of 1e-5, so this one is still scaled to full length.
    EXPECT_TRUE(zrtest::Near(V::Normalize(Vector3(2e-5f, 0.0f, 0.0f)), V::Right()));
    EXPECT_EQ(V::Normalize(Vector2(0.0f, 5e-6f)), Vector2(0.0f));
    EXPECT_TRUE(zrtest::Near(V::Normalize(Vector2(0.0f, -3.0f)), Vector2(0.0f, -1.0f)));
}

TEST(VectorMathTest, AngleIsUnsignedAndZeroForDegenerateVectors) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const std::vector<Case> cases{
        {{1, 0, 0}, {0, 5, 0}, 90.0f},
        {{1, 0, 0}, {-2, 0, 0}, 180.0f},
        {{1, 1, 0}, {1, 0, 0}, 45.0f},
        {{0, 0, 0}, {1, 0, 0}, 0.0f},
        // At right angles, but too short to have an angle.
        {{1e-9f, 0, 0}, {0, 1e-9f, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(V::Angle(c.from, c.to), c.degrees, 1e-4f) << glm::to_string(c.from) << glm::to_string(c.to);
    }
    EXPECT_NEAR(V::Angle(Vector2(1, 0), Vector2(-1, 1)), 135.0f, 1e-4f);
    // Rounding must not push the cosine past 1 and give NaN (which fails every comparison).
    EXPECT_LT(V::Angle(Vector3(0.1f, 0.2f, 0.3f), Vector3(0.1f, 0.2f, 0.3f)), 0.05f);
}

TEST(VectorMathTest, SignedAngleIsPositiveClockwiseSeenFromTheAxisTip) {
    EXPECT_NEAR(V::SignedAngle(V::Forward(), V::Right(), V::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(V::SignedAngle(V::Forward(), V::Left(), V::Up()), -90.0f, 1e-4f);
    // Turning the axis over swaps the side it is seen from, so the same pair of vectors changes
    // sign.
    EXPECT_NEAR(V::SignedAngle(V::Forward(), V::Right(), V::Down()), -90.0f, 1e-4f);
    // Opposite vectors have no side: Sign(0) is positive.
    EXPECT_NEAR(V::SignedAngle(V::Forward(), V::Back(), V::Up()), 180.0f, 1e-4f);

    // The 2D overload has no axis; with y up, a counter-clockwise turn is the positive one.
    EXPECT_NEAR(V::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(V::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
}

TEST(VectorMathTest, MoveTowardsStopsAtTheTargetAndANegativeStepMovesAway) {
    const Vector3 target(10.0f, 0.0f, 0.0f);
    EXPECT_TRUE(zrtest::Near(V::MoveTowards(V::Zero(), target, 3.0f), Vector3(3.0f, 0.0f, 0.0f)));
    // A step of 20 exceeds the distance of 10, so the result is the target itself, free of
    // rounding.
    EXPECT_EQ(V::MoveTowards(V::Zero(), target, 20.0f), target);
    EXPECT_TRUE(zrtest::Near(V::MoveTowards(V::Zero(), target, -1.0f), Vector3(-1.0f, 0.0f, 0.0f)));
    // The distance is 5, so a step of 2.5 goes half the way.
    EXPECT_TRUE(zrtest::Near(V::MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2.0f)));
}

TEST(VectorMathTest, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_EQ(V::Lerp(V::Zero(), V::One(), 2.0f), V::One());
    EXPECT_TRUE(zrtest::Near(V::LerpUnclamped(V::Zero(), V::One(), 2.0f), Vector3(2.0f)));
    EXPECT_TRUE(zrtest::Near(V::Lerp(Vector2(0, 0), Vector2(2, 4), 0.25f), Vector2(0.5f, 1.0f)));
}

TEST(VectorMathTest, SlerpTurnsTheDirectionAndLerpsTheMagnitude) {
    // Halfway from right (length 1) to forward (length 2): the diagonal, length 1.5.
    EXPECT_TRUE(
        zrtest::Near(V::Slerp(V::Right(), Vector3(0, 0, 2), 0.5f), Vector3(1.5f * kHalfSqrt2, 0.0f, 1.5f * kHalfSqrt2)));
    // The factor 3 is clamped to 1, which gives the end vector with its own length.
    EXPECT_TRUE(zrtest::Near(V::Slerp(V::Right(), Vector3(0, 0, 2), 3.0f), Vector3(0, 0, 2)));
    // A zero vector has no direction to turn from, so the result is the plain midpoint.
    EXPECT_TRUE(zrtest::Near(V::Slerp(V::Zero(), Vector3(0, 0, 2), 0.5f), Vector3(0, 0, 1)));

    // Opposite directions turn about some perpendicular axis.
    const Vector3 half = V::Slerp(V::Right(), V::Left() * 3.0f, 0.5f);
    // The axis is left open, so the test pins what holds for any choice: length midway between 1
    // and 3, and a right angle to the start.
    EXPECT_NEAR(V::Magnitude(half), 2.0f, 1e-5f);
    EXPECT_NEAR(V::Dot(half, V::Right()), 0.0f, 1e-5f);
}

TEST(VectorMathTest, RotateTowardsLimitsTheTurnAndTheChangeOfLength) {
    constexpr float kQuarterTurn = Mathf::PI / 2.0f;
    // Half of a quarter turn is 45 degrees, and a length step of 0 keeps the length at 1.
    EXPECT_TRUE(zrtest::Near(V::RotateTowards(V::Right(), V::Forward(), kQuarterTurn / 2.0f, 0.0f),
                     Vector3(kHalfSqrt2, 0.0f, kHalfSqrt2)));
    // The turn stops at the target's direction; the length moves 1 towards 3.
    EXPECT_TRUE(zrtest::Near(V::RotateTowards(V::Right(), Vector3(0, 0, 3), Mathf::PI, 1.0f), Vector3(0, 0, 2)));
    // Same direction: only the length moves.
    EXPECT_TRUE(zrtest::Near(V::RotateTowards(V::Right(), Vector3(5, 0, 0), 1.0f, 1.5f), Vector3(2.5f, 0, 0)));
    // Opposite directions still turn, by the given step.
    const Vector3 turned = V::RotateTowards(V::Forward(), V::Back(), kQuarterTurn, 0.0f);
    // The plane of the turn is not fixed for opposite vectors, so the angle alone is checked.
    EXPECT_NEAR(V::Angle(turned, V::Forward()), 90.0f, 1e-3f);
}

TEST(VectorMathTest, SmoothDampLimitsTheLengthOfTheChangeNotEachComponent) {
    // smoothTime 1, dt 0.5, maxSpeed 1: the change towards (3, 4) is cut to length 1, (0.6, 0.8),
    // where a per-component clamp would give (1, 1). With omega 2 and decay 1 / 2.715 the step
    // lands at change - 2 * change * decay.
    constexpr float kDecay = 1.0f / 2.715f;
    Vector3 velocity;
    const Vector3 next = V::SmoothDamp(V::Zero(), Vector3(3, 4, 0), velocity, 1.0f, 1.0f, 0.5f);
    // In numbers, x is 0.6 - 1.2 / 2.715 = 0.158 and y is 0.8 - 1.6 / 2.715 = 0.211; the velocity
    // comes out at (0.442, 0.589).
    EXPECT_TRUE(zrtest::Near(next, Vector3(0.6f - 1.2f * kDecay, 0.8f - 1.6f * kDecay, 0.0f)));
    EXPECT_TRUE(zrtest::Near(velocity, Vector3(1.2f * kDecay, 1.6f * kDecay, 0.0f)));
}

TEST(VectorMathTest, SmoothDampArrivesWithoutOvershooting) {
    const Vector2 target(3.0f, -4.0f);
    Vector2 current(0.0f);
    Vector2 velocity(0.0f);
    // 200 steps of 0.02 make 4 seconds, sixteen times the smooth time, enough to come within 1e-3
    // of the target.
    for (int frame = 0; frame < 200; ++frame) {
        const Vector2 next = V::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
        // The slack of 1e-6 covers rounding once the point has all but arrived and the distance
        // barely changes.
        ASSERT_LE(V::Distance(next, target), V::Distance(current, target) + 1e-6f) << "frame " << frame;
        // Not past the target on the line from the start (the origin) through it.
        ASSERT_GE(V::Dot(target - next, target), -1e-6f) << "frame " << frame;
        current = next;
    }
    EXPECT_TRUE(zrtest::Near(current, target, 1e-3f));

    // At speed 100 and 0.1 short of the target, a half-second step would run far past it. The
    // result is then the target exactly, and the velocity is cleared so that the next call does
    // not carry on beyond.
    Vector3 fast(0.0f, 0.0f, 100.0f);
    EXPECT_EQ(V::SmoothDamp(Vector3(0, 0, 9.9f), Vector3(0, 0, 10), fast, 1.0f, Mathf::Infinity, 0.5f),
              Vector3(0, 0, 10));
    EXPECT_EQ(fast, V::Zero());
}

TEST(VectorMathTest, ProjectionsAndReflection) {
    // The length of the second vector must cancel out: dot 6 over squared length 4 is 1.5, times
    // (2, 0, 0) gives 3.
    EXPECT_TRUE(zrtest::Near(V::Project(Vector3(3, 4, 0), Vector3(2, 0, 0)), Vector3(3, 0, 0)));
    EXPECT_EQ(V::Project(Vector3(3, 4, 0), V::Zero()), V::Zero());
    EXPECT_TRUE(zrtest::Near(V::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5)));
    // A zero normal defines no plane, so nothing is taken away; Project onto zero gives zero, and
    // the two parts still add up to the input.
    EXPECT_EQ(V::ProjectOnPlane(Vector3(3, 4, 5), V::Zero()), Vector3(3, 4, 5));
    EXPECT_TRUE(zrtest::Near(V::Reflect(Vector3(1, -1, 0), V::Up()), Vector3(1, 1, 0)));
    EXPECT_TRUE(zrtest::Near(V::Reflect(Vector2(1, -1), Vector2(0, 1)), Vector2(1, 1)));
}

TEST(VectorMathTest, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_TRUE(zrtest::Near(V::ClampMagnitude(Vector3(3, 4, 0), 1.0f), Vector3(0.6f, 0.8f, 0.0f)));
    // Exact equality: a vector within the limit must come back unscaled, since scaling could
    // change its last digits.
    EXPECT_EQ(V::ClampMagnitude(Vector3(3, 4, 0), 10.0f), Vector3(3, 4, 0));
    EXPECT_TRUE(zrtest::Near(V::ClampMagnitude(Vector2(0, -10), 2.0f), Vector2(0, -2)));
}

}  // namespace
}  // namespace engine
