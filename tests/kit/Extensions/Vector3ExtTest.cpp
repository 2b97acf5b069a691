/*
 * Checks signed angles measured about a given normal, the turning of a point around an origin, and
 * approximate equality.
 */
#include <gtest/gtest.h>

#include "kit/Extensions/Vector3Ext.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;

TEST(Vector3ExtTest, TheSignedAngleFollowsTheNormal) {
    // Forward to right is a positive turn about up (clockwise seen from above).
    EXPECT_NEAR(Vector3Ext::AngleSigned({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
    // The same two vectors with the normal reversed give the opposite sign.
    EXPECT_NEAR(Vector3Ext::AngleSigned({0, 0, 1}, {1, 0, 0}, {0, -1, 0}), -90, 1e-4f);
    // Opposite vectors have a zero cross product and so no side to take a sign from; the answer is
    // +180.
    EXPECT_NEAR(Vector3Ext::AngleSigned({0, 0, 1}, {0, 0, -1}, {0, 1, 0}), 180, 1e-4f);
}

TEST(Vector3ExtTest, RotatingAroundAnOriginKeepsTheDistanceToIt) {
    const auto quarterRight = engine::QuaternionMath::Euler(0, 90, 0);
    // The offset from the origin, (0,0,1), turns to (1,0,0), and adding the origin back gives
    // (6,0,0).
    EXPECT_TRUE(zrtest::Near(Vector3Ext::RotateAround({5, 0, 1}, {5, 0, 0}, quarterRight), {6, 0, 0}, 1e-5f));
}

TEST(Vector3ExtTest, VectorsAreApproximatelyEqualWithinAThousandth) {
    // The two differences, 0.0009 and 0.0011, bracket the limit without resting on how floats
    // round at exactly 0.001.
    EXPECT_TRUE(Vector3Ext::Approximately({1, 2, 3}, {1.0009f, 2, 3}));
    EXPECT_FALSE(Vector3Ext::Approximately({1, 2, 3}, {1.0011f, 2, 3}));
    EXPECT_TRUE(Vector3Ext::NotApproximately({1, 2, 3}, {1, 2, 3.01f}));
}

}  // namespace
}  // namespace ZRGameplay
