/*
 * Draws repeatedly from two generators and checks bounds, coverage and repeatability. Random keeps
 * one state behind static functions, so a draw continues from wherever earlier calls left it,
 * while each SystemRandom object runs its own sequence. Bounds are asserted inside the loops, so a
 * test stops at its first bad value; coverage is collected in sets and checked after the loop.
 */
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/maths/Random.h"

namespace {

using ZRCore::Random;
using ZRCore::SystemRandom;

constexpr int DRAWS = 1000;

// Reseeds the generator that every Random call shares, so whatever draws next continues from this
// seed.
std::vector<int> EngineSequence(int seed) {
    Random::InitState(seed);
    std::vector<int> values;
    for (int i = 0; i < 16; ++i) values.push_back(Random::Range(0, 1'000'000));
    return values;
}

TEST(RandomTest, IntRangeExcludesMaxAndAnswersMinWhenEmpty) {
    struct Bounds {
        int min;
        int max;
    };
    // The last pair spans 2^32 - 1 values, a width that does not fit in an int, so max - min
    // computed in int would overflow.
    for (const Bounds bounds : {Bounds{2, 5}, Bounds{-3, -1}, Bounds{0, 1}, Bounds{INT_MIN, INT_MAX}}) {
        for (int i = 0; i < DRAWS; ++i) {
            const int value = Random::Range(bounds.min, bounds.max);
            ASSERT_GE(value, bounds.min);
            ASSERT_LT(value, bounds.max);
        }
    }
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, IntRangeReachesEveryValue) {
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(RandomTest, FloatRangeAndValueStayWithinBothEnds) {
    struct Bounds {
        float min;
        float max;
    };
    for (const Bounds bounds : {Bounds{1.0f, 2.0f}, Bounds{-0.1f, 0.3f}, Bounds{-1e6f, 1e-6f}}) {
        for (int i = 0; i < DRAWS; ++i) {
            const float value = Random::Range(bounds.min, bounds.max);
            ASSERT_GE(value, bounds.min);
            ASSERT_LE(value, bounds.max);
        }
    }
    for (int i = 0; i < DRAWS; ++i) {
        // Reversed float bounds still give a value between the two, whereas the int overload
        // answers its first argument, as with Range(5, 1) above.
        const float reversed = Random::Range(5.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 5.0f);
        const float value = Random::value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SeedDeterminesTheSequence) {
    EXPECT_EQ(EngineSequence(42), EngineSequence(42));
    EXPECT_NE(EngineSequence(42), EngineSequence(43));

    SystemRandom first(42);
    SystemRandom second(42);
    // Alternating the draws also shows that the instances do not advance each other.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(first.Next(), second.Next());
}

TEST(RandomTest, UnseededInstancesDiffer) {
    SystemRandom first;
    SystemRandom second;
    std::vector<int> a;
    std::vector<int> b;
    for (int i = 0; i < 16; ++i) {
        a.push_back(first.Next());
        b.push_back(second.Next());
    }
    // Whole sequences are compared because two unrelated generators may well agree on a single
    // draw.
    EXPECT_NE(a, b);
}

TEST(RandomTest, SystemRandomRanges) {
    SystemRandom random(7);
    for (int i = 0; i < DRAWS; ++i) {
        const int any = random.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT_MAX);
        const int below = random.Next(10);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 10);
        const int between = random.Next(-5, 5);
        ASSERT_GE(between, -5);
        ASSERT_LT(between, 5);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    // An upper bound of 0 is accepted and gives 0, although no value lies in [0, 0); equal bounds
    // likewise give the bound itself.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(1), 0);
    EXPECT_EQ(random.Next(4, 4), 4);
}

TEST(RandomTest, SystemRandomRejectsInvertedBounds) {
    SystemRandom random(1);
    EXPECT_THROW((void)random.Next(-1), ZRCore::ArgumentOutOfRangeException);
    EXPECT_THROW((void)random.Next(3, 2), ZRCore::ArgumentOutOfRangeException);
}

// The signs of a point's coordinates name its quadrant or octant; every one should come up.
int SignCorner(const auto& point) {
    int corner = 0;
    // Each axis adds one binary digit, 1 for negative, with zero counted as positive: (-1, 2, -3)
    // goes 1, 2, 5. Two axes give 0 to 3, three give 0 to 7.
    for (int axis = 0; axis < point.length(); ++axis) corner = corner * 2 + (point[axis] < 0 ? 1 : 0);
    return corner;
}

TEST(RandomTest, GeometricDraws) {
    constexpr float EPSILON = 1e-5f;
    std::set<int> quadrants;
    std::set<int> octantsInside;
    std::set<int> octantsOn;
    for (int i = 0; i < DRAWS; ++i) {
        const engine::Vector2 circle = Random::insideUnitCircle();
        const engine::Vector3 inside = Random::insideUnitSphere();
        const engine::Vector3 on = Random::onUnitSphere();
        ASSERT_LE(glm::length(circle), 1.0f);
        ASSERT_LE(glm::length(inside), 1.0f);
        // Scaling a vector to unit length rounds, so the surface draws and the quaternion get a
        // tolerance, while the inside draws must not exceed 1 at all.
        ASSERT_NEAR(glm::length(on), 1.0f, EPSILON);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, EPSILON);
        quadrants.insert(SignCorner(circle));
        octantsInside.insert(SignCorner(inside));
        octantsOn.insert(SignCorner(on));
    }
    EXPECT_EQ(quadrants.size(), 4u);
    EXPECT_EQ(octantsInside.size(), 8u);
    EXPECT_EQ(octantsOn.size(), 8u);
}

}  // namespace
