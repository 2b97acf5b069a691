/*
 * Checks rotations built from angles, axes and directions, and the angles read back from them.
 * Most tests turn a known direction and compare where it ends, because a quaternion and its
 * negative are the same rotation and comparing components would tell them apart. SameAngles
 * compares angles modulo a full turn, so InReadBackRange separately checks that read-back angles
 * stay within 0 to 360. Inputs without a usable direction, such as zero vectors, have fixed
 * fallbacks that are compared exactly.
 */
#include <vector>

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

using Q = QuaternionMath;
using V = VectorMath;
// Sine and cosine of 45 degrees: the two components of a direction halfway between forward and
// right.
constexpr float kHalfSqrt2 = 0.70710678f;

// Euler angles compared as angles, so that 359.9999 matches 0.
::testing::AssertionResult SameAngles(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        // DeltaAngle gives the signed shorter difference, so its absolute value is the distance
        // round the circle.
        if (Mathf::Abs(Mathf::DeltaAngle(actual[i], expected[i])) > tolerance) {
            return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult InReadBackRange(const Vector3& angles) {
    for (int i = 0; i < 3; ++i) {
        // Written as a negated range test so that NaN, for which both comparisons are false, also
        // fails.
        if (!(angles[i] >= 0.0f && angles[i] < 360.0f)) {
            return ::testing::AssertionFailure() << glm::to_string(angles) << " leaves [0, 360)";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(QuaternionMathTest, PositiveAnglesTurnClockwiseSeenFromTheAxisTip) {
    EXPECT_TRUE(zrtest::Near(Q::AngleAxis(90.0f, V::Up()) * V::Forward(), V::Right()));
    EXPECT_TRUE(zrtest::Near(Q::AngleAxis(90.0f, V::Right()) * V::Forward(), V::Down()));
    EXPECT_TRUE(zrtest::Near(Q::AngleAxis(90.0f, V::Forward()) * V::Right(), V::Up()));
    // An axis of length 2 must turn by the same 90 degrees, so its length is taken out first.
    // Rotate must also agree with the * operator.
    EXPECT_TRUE(zrtest::Near(Q::Rotate(Q::AngleAxis(90.0f, Vector3(0, 2, 0)), V::Forward()), V::Right()));
    // A zero axis names no direction to turn about, so the angle is ignored.
    EXPECT_EQ(Q::AngleAxis(30.0f, V::Zero()), Q::Identity());
}

TEST(QuaternionMathTest, EulerAppliesZThenXThenY) {
    // Pitch 90 looks down, then yaw 90 leaves that alone: forward ends down. The up vector shows
    // the order: pitched to forward, then yawed to right (X after Y would leave it forward).
    EXPECT_TRUE(zrtest::Near(Q::Euler(90.0f, 90.0f, 0.0f) * V::Forward(), V::Down()));
    EXPECT_TRUE(zrtest::Near(Q::Euler(90.0f, 90.0f, 0.0f) * V::Up(), V::Right()));
    // Roll 90 first turns right to up, which the yaw keeps (Y before Z would give back).
    EXPECT_TRUE(zrtest::Near(Q::Euler(Vector3(0.0f, 90.0f, 90.0f)) * V::Right(), V::Up()));
}

TEST(QuaternionMathTest, EulerAnglesReadBackEachAngleIn0To360) {
    // Several angle triples describe one rotation, so the triple read back may differ from the one
    // given.
    struct Case {
        Vector3 given;
        Vector3 readBack;
    };
    const std::vector<Case> cases{
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, -135, 270}, {45, 225, 270}},
        // Past straight down: the same rotation with x back below 90, turned round in y and z.
        {{100, 0, 0}, {80, 180, 180}},
        // Near straight down the angles still read back as given.
        {{89.5f, 30, 20}, {89.5f, 30, 20}},
        // Straight down only y - z counts, straight up y + z; z reads 0.
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Each case is turned into a rotation and read back, so a fault in either direction shows
        // up here.
        const Vector3 angles = Q::EulerAngles(Q::Euler(c.given));
        EXPECT_TRUE(InReadBackRange(angles));
        EXPECT_TRUE(SameAngles(angles, c.readBack)) << "from " << glm::to_string(c.given);
    }
}

TEST(QuaternionMathTest, EulerAnglesJustBelowZeroStayBelow360) {
    // Floats near 360 are about 3e-5 apart, so adding 360 to -1e-5 rounds to exactly 360, which is
    // outside the half-open range. The read-back has to handle this after wrapping, not just add a
    // turn to negative angles.
    for (const Vector3& given :
         {Vector3(0, -1e-5f, 0), Vector3(-1e-5f, 0, 0), Vector3(0, 0, -1e-5f), Vector3(-1e-4f, -1e-4f, -1e-4f)}) {
        const Vector3 angles = Q::EulerAngles(Q::Euler(given));
        EXPECT_TRUE(InReadBackRange(angles)) << "from " << glm::to_string(given);
        EXPECT_TRUE(SameAngles(angles, given)) << "from " << glm::to_string(given);
    }
}

TEST(QuaternionMathTest, EulerAnglesRoundTripToTheSameRotation) {
    // The x values include exactly straight up and down, angles just short of them, and angles
    // beyond 90, where other y and z are read back.
    for (const float x : {-120.0f, -90.0f, -89.9f, -45.0f, 0.0f, 30.0f, 89.9f, 90.0f, 135.0f, 200.0f}) {
        for (const float y : {-170.0f, 0.0f, 45.0f, 300.0f}) {
            for (const float z : {-60.0f, 0.0f, 10.0f, 179.0f}) {
                const Quaternion rotation = Q::Euler(x, y, z);
                const Vector3 angles = Q::EulerAngles(rotation);
                ASSERT_TRUE(InReadBackRange(angles));
                const Quaternion again = Q::Euler(angles);
                // The angles may differ from those given, so the rotations are compared by what
                // they do to forward and up. Two directions at right angles fix a rotation
                // completely.
                ASSERT_TRUE(zrtest::Near(again * V::Forward(), rotation * V::Forward(), 1e-3f))
                    << x << ", " << y << ", " << z;
                ASSERT_TRUE(zrtest::Near(again * V::Up(), rotation * V::Up(), 1e-3f)) << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(QuaternionMathTest, LookRotationTurnsForwardOntoTheGivenDirection) {
    EXPECT_TRUE(SameAngles(Q::EulerAngles(Q::LookRotation(V::Right())), {0, 90, 0}));
    EXPECT_TRUE(SameAngles(Q::EulerAngles(Q::LookRotation(Vector3(1, 0, 1))), {0, 45, 0}));
    // Looking 45 degrees down is a positive pitch.
    EXPECT_TRUE(SameAngles(Q::EulerAngles(Q::LookRotation(Vector3(0, -1, 1))), {45, 0, 0}));
    // The length of the direction does not matter: (0, 0, 5) leaves right where it was, as an
    // identity does.
    EXPECT_TRUE(zrtest::Near(Q::LookRotation(Vector3(0, 0, 5)) * V::Right(), V::Right()));
    // The up hint rolls the rotation.
    const Quaternion rolled = Q::LookRotation(V::Forward(), V::Right());
    EXPECT_TRUE(zrtest::Near(rolled * V::Forward(), V::Forward()));
    // Forward stays fixed while up follows the hint, so the hint changes only the roll.
    EXPECT_TRUE(zrtest::Near(rolled * V::Up(), V::Right()));
}

TEST(QuaternionMathTest, LookRotationAlongUpStillFacesTheDirection) {
    // The direction is parallel to the default up, so no sideways axis follows from the two. Only
    // the facing is checked; the roll in this case is left open.
    EXPECT_TRUE(zrtest::Near(Q::LookRotation(V::Up()) * V::Forward(), V::Up()));
    EXPECT_TRUE(zrtest::Near(Q::LookRotation(Vector3(0, -3, 0)) * V::Forward(), V::Down()));
}

TEST(QuaternionMathTest, LookRotationOfZeroIsIdentityAndSaysSo) {
    zrtest::LogCapture log;
    EXPECT_EQ(Q::LookRotation(V::Zero()), Q::Identity());
    EXPECT_TRUE(log.Contains("Look rotation viewing vector is zero"));
}

TEST(QuaternionMathTest, FromToRotationTakesTheShortestTurn) {
    // The target has length 4, so this also shows that only directions count.
    const Quaternion turn = Q::FromToRotation(V::Up(), Vector3(0, 0, 4));
    EXPECT_TRUE(zrtest::Near(turn * V::Up(), V::Forward()));
    // The axis is at right angles to both: it stays put.
    EXPECT_TRUE(zrtest::Near(turn * V::Right(), V::Right()));
    // Opposite directions have no single shortest turn, as any axis at right angles will do. The
    // test therefore checks only where forward ends.
    EXPECT_TRUE(zrtest::Near(Q::FromToRotation(V::Forward(), V::Back()) * V::Forward(), V::Back()));
    EXPECT_EQ(Q::FromToRotation(V::Zero(), V::Up()), Q::Identity());
}

TEST(QuaternionMathTest, AngleIgnoresTheSignAndReadsTinyTurnsAsNone) {
    const Quaternion quarter = Q::AngleAxis(90.0f, V::Up());
    EXPECT_NEAR(Q::Angle(Q::Identity(), quarter), 90.0f, 1e-3f);
    EXPECT_NEAR(Q::Angle(Q::AngleAxis(-30.0f, V::Right()), Q::AngleAxis(40.0f, V::Right())), 70.0f, 1e-3f);
    // Negating all four components gives the same rotation, so the angle between them is 0.
    EXPECT_EQ(Q::Angle(quarter, -quarter), 0.0f);
    // Turns below about 0.16 degrees read 0, as the engine's.
    EXPECT_EQ(Q::Angle(Q::Identity(), Q::AngleAxis(0.1f, V::Up())), 0.0f);
}

TEST(QuaternionMathTest, InterpolationsTakeTheShorterWay) {
    const Quaternion quarter = Q::AngleAxis(90.0f, V::Up());
    const Vector3 eighth(kHalfSqrt2, 0.0f, kHalfSqrt2);
    EXPECT_TRUE(zrtest::Near(Q::Slerp(Q::Identity(), quarter, 0.5f) * V::Forward(), eighth));
    // The negated end lies on the far side of the sphere. Without flipping its sign the
    // interpolation would take the long way round and miss the 45 degree direction.
    EXPECT_TRUE(zrtest::Near(Q::Slerp(Q::Identity(), -quarter, 0.5f) * V::Forward(), eighth));
    EXPECT_TRUE(zrtest::Near(Q::Slerp(Q::Identity(), quarter, 2.0f) * V::Forward(), V::Right()));
    // Unclamped, 2 continues past 90 to 180 degrees and ends at back; the clamped call above stops
    // at right.
    EXPECT_TRUE(zrtest::Near(Q::SlerpUnclamped(Q::Identity(), quarter, 2.0f) * V::Forward(), V::Back()));
    EXPECT_TRUE(zrtest::Near(Q::Lerp(Q::Identity(), -quarter, 0.5f) * V::Forward(), eighth));
    // Blending components linearly shortens the quaternion, so a dot product of 1 with itself
    // shows that the result was normalized again.
    EXPECT_NEAR(Q::Dot(Q::Lerp(Q::Identity(), quarter, 0.3f), Q::Lerp(Q::Identity(), quarter, 0.3f)), 1.0f, 1e-6f);
}

TEST(QuaternionMathTest, RotateTowardsLimitsTheTurn) {
    const Quaternion quarter = Q::AngleAxis(90.0f, V::Up());
    // 30 degrees from forward towards right is (sin 30, 0, cos 30) = (0.5, 0, 0.866).
    EXPECT_TRUE(
        zrtest::Near(Q::RotateTowards(Q::Identity(), quarter, 30.0f) * V::Forward(), Vector3(0.5f, 0.0f, 0.8660254f)));
    // The limit of 120 exceeds the 90 that remain, so the turn stops at the target.
    EXPECT_TRUE(zrtest::Near(Q::RotateTowards(Q::Identity(), quarter, 120.0f) * V::Forward(), V::Right()));
    // There is no angle left to divide the step by, so the target must come back unchanged.
    EXPECT_EQ(Q::RotateTowards(quarter, quarter, 1.0f), quarter);
}

TEST(QuaternionMathTest, ToAngleAxisReadsAUnitAxis) {
    const AngleAxisPair turn = Q::ToAngleAxis(Q::AngleAxis(90.0f, Vector3(0, 2, 0)));
    EXPECT_NEAR(turn.angle, 90.0f, 1e-3f);
    EXPECT_TRUE(zrtest::Near(turn.axis, V::Up()));

    // The angle is reported as positive, so a turn of -90 about up reads as 90 about down.
    const AngleAxisPair backwards = Q::ToAngleAxis(Q::AngleAxis(-90.0f, V::Up()));
    EXPECT_NEAR(backwards.angle, 90.0f, 1e-3f);
    EXPECT_TRUE(zrtest::Near(backwards.axis, V::Down()));

    // No turn has no axis of its own; right is the fixed answer, so callers still get a unit axis.
    const AngleAxisPair none = Q::ToAngleAxis(Q::Identity());
    EXPECT_EQ(none.angle, 0.0f);
    EXPECT_EQ(none.axis, V::Right());
}

TEST(QuaternionMathTest, InverseUndoesAndNormalizeRescales) {
    const Quaternion q = Q::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 point(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(zrtest::Near(Q::Inverse(q) * (q * point), point));
    // Scaling by 3 keeps the rotation but not unit length. A dot product of 1 with the unit q
    // shows that both the length and the direction were restored.
    const Quaternion rescaled = Q::Normalize(q * 3.0f);
    EXPECT_NEAR(Q::Dot(rescaled, q), 1.0f, 1e-6f);
    // A zero quaternion cannot be scaled to length 1, so it becomes the identity instead of
    // dividing by zero.
    EXPECT_EQ(Q::Normalize(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Q::Identity());
    EXPECT_EQ(Q::Identity().w, 1.0f);
}

}  // namespace
}  // namespace engine
