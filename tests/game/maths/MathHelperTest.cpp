/*
 * Checks the maths and string helpers, the smoothers and the time stopper against worked values.
 * The pure functions are tested through tables of actual and expected results, where the index or
 * input of a row is attached to a failure. Tests that need transforms, frames or the time scale
 * use the engine fixture instead, because the smoothers and the stopper only show their behaviour
 * as frames pass.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/maths/MathHelper.h"
#include "game/maths/SmoothDampAngle.h"
#include "game/maths/SmoothDampFloat.h"
#include "game/maths/SmoothDampVector3.h"
#include "game/maths/StringUtils.h"
#include "game/maths/TimeStopper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Compares each axis on its own with an absolute tolerance, so a failure shows which component is
// off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(MathHelperTest, NumberMappings) {
    struct Case {
        float actual;
        float expected;
    };
    // ClampAngle works on the signed angle and answers within 0 to 360: 350 is -10 and stays,
    // while 300 is -60, is clamped to -30 and comes back as 330. AngleBetween measures the
    // direction from the first point to the second, so (1, 1) to (0, 0) is the direction (-1, -1),
    // or -135 degrees, and two equal points give 0.
    const std::vector<Case> cases = {
        {MathHelper::MapFloatClamped(5, 0, 10, 0, 1), 0.5f},
        {MathHelper::MapFloatClamped(20, 0, 10, 0, 1), 1.0f},
        {MathHelper::MapFloatClamped(-3, 0, 10, 0, 1), 0.0f},
        {MathHelper::MapFloatUnclamped(20, 0, 10, 0, 1), 2.0f},
        {MathHelper::Remap(15, 10, 20, 100, 200), 150.0f},
        {MathHelper::KeyInterpolate(-5, 0, 10, 3, 7), 3.0f},
        {MathHelper::KeyInterpolate(50, 0, 10, 3, 7), 7.0f},
        {MathHelper::KeyInterpolate(5, 0, 10, 3, 7), 5.0f},
        {MathHelper::NormalizeAngle(-90), 270.0f},
        {MathHelper::NormalizeAngle(720), 0.0f},
        {MathHelper::NormalizeAngle(365), 5.0f},
        {MathHelper::ClampAngle(350, -30, 30), 350.0f},
        {MathHelper::ClampAngle(300, -30, 30), 330.0f},
        {MathHelper::ClampAngle(90, -30, 30), 30.0f},
        {MathHelper::ClampAngle(std::numeric_limits<float>::infinity(), -30, 30), 30.0f},
        {MathHelper::AngleBetween(Vector2(1, 1), Vector2(2, 2)), 45.0f},
        {MathHelper::AngleBetween(Vector2(1, 1), Vector2(0, 0)), -135.0f},
        {MathHelper::AngleBetween(Vector2(1, 1), Vector2(1, 1)), 0.0f},
        {MathHelper::AngleBetween3D(Vector3(0, 0, 1), Vector3(0, 1, 0)), -90.0f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(cases[i].actual, cases[i].expected, 1e-4f) << "case " << i;

    EXPECT_EQ(MathHelper::LongPower(3, 0), 1);
    EXPECT_EQ(MathHelper::LongPower(-2, 5), -32);
    // The result keeps the low 64 bits, and 2 to the power of 64 has none of them set.
    EXPECT_EQ(MathHelper::LongPower(2, 64), 0) << "overflow wraps";
}

TEST(MathHelperTest, VectorsAndCircles) {
    struct Case {
        Vector3 actual;
        Vector3 expected;
    };
    // A quarter turn in radians, as the circle functions take it; RotateDirectionByAngle in the
    // same table takes degrees.
    const float quarter = std::acos(0.0f);
    // The plane functions drop the axis they do not use: PointOnCircle turns z = 5 into 0, and
    // PointOnCircle3D does the same to y. RotateByAngle also drops the length, so (0, 7, 3)
    // becomes (0, 1, 0) before it turns to (-1, 0, 0). In the GetClosest row two points are both 1
    // away, and the earlier one wins.
    const std::vector<Case> cases = {
        {MathHelper::LimitMagnitude(Vector3(3, 4, 0), 10), Vector3(3, 4, 0)},
        {MathHelper::LimitMagnitude(Vector3(3, 4, 0), 1), Vector3(0.6f, 0.8f, 0)},
        {MathHelper::LimitMagnitude(Vector3(1e-6f, 0, 0), 1e-7f), Vector3(0)},
        {MathHelper::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3)},
        {MathHelper::DirectionTo(Vector3(1, 1, 1), Vector3(1, 4, 5)), Vector3(0, 0.6f, 0.8f)},
        {MathHelper::PerpendicularVector2D(Vector3(1, 2, 0), true), Vector3(2, -1, 0)},
        {MathHelper::PerpendicularVector2D(Vector3(1, 2, 0), false), Vector3(-2, 1, 0)},
        {MathHelper::RotateDirectionByAngle(Vector3(1, 0, 0), 90), Vector3(0, 1, 0)},
        {MathHelper::PointOnCircle(Vector3(1, 1, 5), quarter), Vector3(1, 2, 0)},
        {MathHelper::PointOnCircle3D(Vector3(1, 5, 1), quarter), Vector3(1, 0, 2)},
        {MathHelper::MoveInCircleByAngle3D(Vector3(0), quarter, quarter), Vector3(-1, 0, 0)},
        {MathHelper::RotateByAngle(Vector3(0, 7, 3), quarter), Vector3(-1, 0, 0)},
        {MathHelper::GetClosest(Vector3(0), {Vector3(3, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0)}), Vector3(0, 1, 0)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(cases[i].actual, cases[i].expected);
    }
    // An empty list has no closest point and gives an infinite vector, not the origin, which a
    // caller could mistake for a real answer.
    EXPECT_TRUE(std::isinf(MathHelper::GetClosest(Vector3(0), {}).x));
    EXPECT_NEAR(MathHelper::AngleOnCircle(Vector2(1, 1), Vector2(1, 3)), quarter, 1e-5f);
    // The heights 9 and 0 play no part; only x and z decide the angle.
    EXPECT_NEAR(MathHelper::AngleOnCircle3D(Vector3(1, 9, 1), Vector3(1, 0, 3)), quarter, 1e-5f);
}

TEST(MathHelperTest, RotationsInThePlane) {
    struct Case {
        float z;
        float precision;
        float rounded;
    };
    // Rounding goes to the nearest multiple of the precision, halves upwards: 45 / 90 is 0.5 and
    // gives 90, 100 / 45 is about 2.2 and gives 2 * 45 = 90, and 350 / 90 is about 3.9 and gives
    // 360, which is 0. The tilt of 30 about x must be gone afterwards.
    for (const Case c : {Case{44, 90, 0}, Case{45, 90, 90}, Case{100, 45, 90}, Case{350, 90, 0}}) {
        SCOPED_TRACE(c.z);
        const engine::Quaternion rounded =
            MathHelper::RoundRotation2D(engine::QuaternionMath::Euler(30, 0, c.z), c.precision);
        const Vector3 euler = engine::QuaternionMath::EulerAngles(rounded);
        // The small shift keeps a rounding error just below zero from wrapping: -0.0005 would
        // normalise to 359.9995, but becomes 0.0005 first. The tolerance is wide enough to absorb
        // the shift.
        EXPECT_NEAR(MathHelper::NormalizeAngle(euler.z + 0.001f), c.rounded, 0.01f);
        EXPECT_NEAR(euler.x, 0, 1e-3f);
    }
    const Vector3 up = engine::QuaternionMath::EulerAngles(MathHelper::LookAt2D(Vector3(0), Vector3(0, 1, 0)));
    // A target straight above gives a turn of 180 degrees, not 0.
    EXPECT_NEAR(MathHelper::NormalizeAngle(up.z), 180.0f, 1e-3f);
}

TEST(MathHelperTest, Colours) {
    // Alpha is the last pair of digits, and it may be left out when reading, as "0000FF" is below.
    EXPECT_EQ(MathHelper::ColorToHex(engine::Color(1, 0, 0, 1)), "FF0000FF");
    EXPECT_EQ(MathHelper::ColorToHex(MathHelper::HexToColor("00FF0080")), "00FF0080");
    EXPECT_TRUE(MathHelper::AreColoursEqual(MathHelper::HexToColor("0000FF"), engine::Color::blue(), 0.01f));
    EXPECT_FALSE(MathHelper::AreColoursEqual(engine::Color(0, 0, 0, 1), engine::Color(0, 0, 0.02f, 1), 0.01f));
    // The colours are random, so the limits are checked over many draws. The brightest channel is
    // the colour's value, at least 0.8, and one minus darkest over brightest is its saturation, at
    // most 0.8.
    for (int i = 0; i < 50; ++i) {
        const engine::Color colour = MathHelper::MakeRandomColour();
        EXPECT_EQ(colour.a, 1.0f);
        const float brightest = std::max({colour.r, colour.g, colour.b});
        EXPECT_GE(brightest, 0.8f - 1e-5f);
        EXPECT_LE(1.0f - std::min({colour.r, colour.g, colour.b}) / brightest, 0.8f + 1e-5f);
    }
}

class MathsEngineTest : public zrtest::EngineTest {};

TEST_F(MathsEngineTest, ClosestTransformIsStrictlyWithinReach) {
    engine::Transform* near = engine::GameObject::Create("Near")->transform();
    engine::Transform* far = engine::GameObject::Create("Far")->transform();
    near->SetPosition(Vector3(2, 0, 0));
    far->SetPosition(Vector3(5, 0, 0));

    // The null between the two transforms must be skipped, not followed.
    EXPECT_EQ(MathHelper::GetClosest(Vector3(0), {far, nullptr, near}, 10), near);
    EXPECT_EQ(MathHelper::GetClosest(Vector3(0), {far, near}, 2), nullptr) << "2 away is not closer than 2";
}

TEST(StringUtilsTest, ConstCase) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // An underscore goes in only where a capital follows a small letter once spaces are dropped.
    // "Level Complete" therefore splits at its C, "  spaced  out " does not split at all, and the
    // run of capitals in "myABCWord" stays together.
    for (const Case c :
         {Case{"levelComplete", "LEVEL_COMPLETE"}, Case{"Level Complete", "LEVEL_COMPLETE"}, Case{"ABCWord", "ABCWORD"},
          Case{"myABCWord", "MY_ABCWORD"}, Case{"", ""}, Case{"  spaced  out ", "SPACEDOUT"}})
        EXPECT_EQ(StringUtils::ConvertToConstCase(c.input), c.expected) << c.input;
}

TEST_F(MathsEngineTest, SmoothersCloseOnTheirTargetsFrameByFrame) {
    SmoothDampFloat number(0.0f, 0.2f);
    // The short way from 350 to 10 is 20 degrees upwards, so the value should settle at 370, not
    // return through 180.
    SmoothDampAngle angle(350.0f, 0.2f);
    SmoothDampVector3 vector(Vector3(0), 0.2f);
    float previousAngle = angle.CurrentValue();
    for (int frame = 0; frame < 120; ++frame) {
        // The smoothers are given no time step, so a frame has to pass before each call.
        RunFrames(1);
        number.SmoothDamp(10.0f);
        vector.SmoothDamp(Vector3(0, 0, 10));
        EXPECT_GE(angle.SmoothDamp(10.0f), previousAngle) << "upwards through 360, never down through 180";
        previousAngle = angle.CurrentValue();
    }
    EXPECT_NEAR(number.CurrentValue(), 10.0f, 0.01f);
    EXPECT_NEAR(angle.CurrentValue(), 370.0f, 0.01f) << "the angle is not wrapped";
    ExpectNear(vector.CurrentValue(), Vector3(0, 0, 10));
}

TEST_F(MathsEngineTest, ATimeStopperRestoresTheScaleItFound) {
    // A scale other than 1 shows that the stopper puts back what it found and not a fixed normal
    // speed.
    engine::Time::SetTimeScale(0.5f);
    engine::GameObject* stopper = engine::GameObject::Create("Stopper");
    stopper->AddComponent<TimeStopper>();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // A scale set by others during the stop is overruled on the next frame, and it is not
    // remembered either: 0.5 comes back at the end, not 2.
    engine::Time::SetTimeScale(2.0f);
    RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "held still every frame";

    engine::Object::Destroy(stopper);
    RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

}  // namespace
