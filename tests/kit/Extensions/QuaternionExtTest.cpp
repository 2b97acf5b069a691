/*
 * Checks that comparing orientations treats a quaternion and its negation as equal, since both
 * turn a vector the same way, yet tells apart rotations one degree apart.
 */
#include <gtest/gtest.h>

#include "kit/Extensions/QuaternionExt.h"
#include "platform/engine/maths/QuaternionMath.h"

namespace ZRGameplay {
namespace {

TEST(QuaternionExtTest, ARotationAndItsNegationAreOneOrientation) {
    const auto turn = engine::QuaternionMath::Euler(10, 20, 30);
    EXPECT_TRUE(QuaternionExt::SameOrientation(turn, turn));
    EXPECT_TRUE(QuaternionExt::SameOrientation(turn, -turn));
    EXPECT_TRUE(QuaternionExt::DifferentOrientation(turn, engine::QuaternionMath::Euler(10, 21, 30)));
}

}  // namespace
}  // namespace ZRGameplay
