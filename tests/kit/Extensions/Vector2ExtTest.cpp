/*
 * Checks the helpers for vectors in the plane: snapping to a grid, signed angles, rotations,
 * normals and the conversion that leaves a 2D vector as it is. Angles are in degrees, and float
 * results are compared within a tolerance.
 */
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Extensions/Vector2Ext.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector2;

TEST(Vector2ExtTest, SnappingTruncatesEachCoordinateTowardsZero) {
    struct Case {
        Vector2 v;
        float snapX;
        float snapY;
        Vector2 expected;
    };
    // A coordinate is divided by its step, truncated and multiplied back: -7.5 / 2 = -3.75 becomes
    // -3 and then -6, where rounding down would give -8. With a step of 5, -1.5 becomes -1 and
    // then -5.
    const std::vector<Case> cases = {
        {{7.5f, -7.5f}, 2, -1, {6, -6}},  // -1 takes the x step
        {{7.5f, -7.5f}, 2, 5, {6, -5}},
        {{7.5f, 3.25f}, 0, 0.5f, {7.5f, 3}},  // a step of 0 leaves its coordinate
    };
    for (const Case& c : cases) EXPECT_TRUE(zrtest::Near(Vector2Ext::Snap(c.v, c.snapX, c.snapY), c.expected));
}

TEST(Vector2ExtTest, TheSignedAngleIsPositiveCounterClockwise) {
    struct Case {
        Vector2 a;
        Vector2 b;
        float degrees;
    };
    // Length does not matter, as (0,-3) shows. Opposite vectors give +180, not -180, and a zero
    // vector, which has no direction, gives 0.
    const std::vector<Case> cases = {
        {{1, 0}, {0, 1}, 90}, {{1, 0}, {0, -3}, -90}, {{1, 0}, {-1, 0}, 180}, {{0, 0}, {1, 0}, 0}, {{2, 2}, {1, 1}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Vector2Ext::AngleSigned(c.a, c.b), c.degrees, 1e-3f);
}

TEST(Vector2ExtTest, RotationAndNormalsTurnCounterClockwiseAndClockwise) {
    EXPECT_TRUE(zrtest::Near(Vector2Ext::Rotate({1, 0}, 90), {0, 1}));
    EXPECT_TRUE(zrtest::Near(Vector2Ext::Rotate({1, 2}, -180), {-1, -2}));
    // The left normal of (x, y) is (-y, x) and the right one (y, -x); both keep the vector's
    // length and are not normalised.
    EXPECT_TRUE(zrtest::Near(Vector2Ext::LeftNormal({1, 2}), {-2, 1}));
    EXPECT_TRUE(zrtest::Near(Vector2Ext::RightNormal({1, 2}), {2, -1}));
}

TEST(Vector2ExtTest, ToVector3AnswersTheVectorItselfIn2D) {
    // Checked while compiling, so a change of the return type stops the build here.
    static_assert(std::is_same_v<decltype(Vector2Ext::ToVector3(Vector2{})), Vector2>);
    EXPECT_TRUE(zrtest::Near(Vector2Ext::ToVector3({1.5f, -2}), {1.5f, -2}));
}

}  // namespace
}  // namespace ZRGameplay
