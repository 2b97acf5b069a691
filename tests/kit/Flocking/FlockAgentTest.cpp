// An agent's velocity: the leader's, the pull towards it at set distances, the push of neighbours,
// and the speed limit. Before an agent starts, its personal-space factor is 1.

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Flocking/FlockAgent.h"
#include "tests/kit/Flocking/FlockScene.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;

// The pull at and beyond the maximum range, before the speed limit is applied.
constexpr float kFullAttraction = 46.8f;

using FlockAgentTest = zrtest::FlockTest;

struct AttractionCase {
    const char* name;
    Vector3 agent;  // the leader stands at the origin
    Vector3 expected;
};

void PrintTo(const AttractionCase& c, std::ostream* out) { *out << c.name; }

// Uses WithParamInterface because the fixture already brings in ::testing::Test; TestWithParam
// would add a second copy of that base.
class FlockAttractionTest : public FlockAgentTest, public ::testing::WithParamInterface<AttractionCase> {};

TEST_P(FlockAttractionTest, ThePullTowardsTheLeaderGrowsWithDistance) {
    const AttractionCase& c = GetParam();
    const FlockAgent& agent = AddAgent(c.agent);
    // The leader stands still and there are no neighbours, so the velocity is the pull alone. It
    // is not yet limited: the largest expected value, 46.8, is well above the 10 that the mover
    // receives.
    EXPECT_TRUE(zrtest::Near(agent.CalculateFlockVelocity(), c.expected, 1e-4f));
}

// The expected values fit a straight ramp from 0 at a distance of 2 to the full pull at 8: at 5
// the share is (5 - 2) / (8 - 2) = 0.5, a pull of 23.4. An agent 30 up and 5 away in the ground
// plane counts as 5 away.
INSTANTIATE_TEST_SUITE_P(
    Distances, FlockAttractionTest,
    ::testing::Values(AttractionCase{"on the leader", {0, 0, 0}, {0, 0, 0}},
                      AttractionCase{"at the minimum range", {2, 0, 0}, {0, 0, 0}},
                      AttractionCase{"halfway between the ranges", {5, 0, 0}, {-kFullAttraction / 2, 0, 0}},
                      AttractionCase{"height is ignored", {0, 30, -5}, {0, 0, kFullAttraction / 2}},
                      AttractionCase{"at the maximum range", {0, 0, 8}, {0, 0, -kFullAttraction}},
                      AttractionCase{"beyond the maximum range", {-20, 0, 0}, {kFullAttraction, 0, 0}}));

struct RepulsionCase {
    const char* name;
    float apart;   // along x, in the ground plane
    Vector3 push;  // on the agent at the origin, before weighting
};

void PrintTo(const RepulsionCase& c, std::ostream* out) { *out << c.name; }

class FlockRepulsionTest : public FlockAgentTest, public ::testing::WithParamInterface<RepulsionCase> {};

TEST_P(FlockRepulsionTest, NeighboursWithinTenRangesPushApart) {
    const RepulsionCase& c = GetParam();
    FlockAgent& agent = AddAgent({0, 0, 0});
    // Raised by 4 to show that height adds nothing to the distance.
    AddAgent({c.apart, 4, 0});
    EXPECT_TRUE(zrtest::Near(m_flock->CumulativeRepulsiveForce(agent), c.push, 1e-5f));

    // Staying put, the agent follows no pull and a twentieth of the weighted push (weight 2).
    agent.SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    // For the neighbour 1 away, the push of 1.5 becomes 1.5 * 2 * 0.05 = 0.15.
    EXPECT_TRUE(zrtest::Near(agent.CalculateFlockVelocity(), c.push * 2.0f * 0.05f, 1e-5f));
}

// Within reach the push is 1.5 divided by the distance: 1.5 at 1 and 0.15 at 10. From 15 on it is
// zero, without tapering down to it. Agents in the same place have no direction to be pushed in,
// so the answer there is zero as well.
INSTANTIATE_TEST_SUITE_P(Distances, FlockRepulsionTest,
                         ::testing::Values(RepulsionCase{"out of reach", 15, {0, 0, 0}},
                                           RepulsionCase{"at the edge of reach", 15.0001f, {0, 0, 0}},
                                           RepulsionCase{"within reach", 10, {-0.15f, 0, 0}},
                                           RepulsionCase{"close", 1, {-1.5f, 0, 0}},
                                           RepulsionCase{"on top of each other", 0, {0, 0, 0}}));

TEST_F(FlockAgentTest, AnAgentAloneFeelsNoPush) {
    const FlockAgent& agent = AddAgent({1, 0, 0});
    EXPECT_TRUE(zrtest::Near(m_flock->CumulativeRepulsiveForce(agent), {0, 0, 0}));
}

TEST_F(FlockAgentTest, TheLeadersVelocityIsMatchedByHalf) {
    m_leader->velocity = {4, 0, 2};
    // Stands inside the minimum range, so no pull is added to half the leader's velocity.
    const FlockAgent& agent = AddAgent({1, 0, 0});
    EXPECT_TRUE(zrtest::Near(agent.CalculateFlockVelocity(), {2, 0, 1}));
}

TEST_F(FlockAgentTest, TheMoverIsHandedTheLimitedVelocityEveryFrameAndZeroWhileHeld) {
    FlockAgent& agent = AddAgent({100, 0, 0});
    RunFrames(1);
    // One velocity is handed over for the one frame run. At 100 from the leader the full pull of
    // 46.8 applies, and the mover gets it cut to a length of 10.
    ASSERT_EQ(MoverOf(agent).handed.size(), 1u);
    EXPECT_TRUE(zrtest::Near(MoverOf(agent).handed.back(), {-10, 0, 0}, 1e-4f));

    // A held agent still hands over a velocity, namely zero; skipping the call would leave the
    // mover with its last one.
    agent.SetCanMove(false);
    RunFrames(1);
    ASSERT_EQ(MoverOf(agent).handed.size(), 2u);
    EXPECT_TRUE(zrtest::Near(MoverOf(agent).handed.back(), {0, 0, 0}));
}

TEST_F(FlockAgentTest, PersonalSpaceScalesThePushWithinItsBounds) {
    FlockAgent& agent = AddAgent({0, 0, 0});
    AddAgent({1, 0, 0});
    agent.SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    RunFrames(1);  // the agents start and draw their factors
    // Divides out the plain push at a distance of 1, the weight and the twentieth, leaving the
    // agent's own factor: -0.15 would give exactly 1. The distance is still 1 after the frame
    // because the recording mover moves nothing. The factor is drawn, so only its bounds can be
    // checked.
    const float push = -agent.CalculateFlockVelocity().x / (1.5f * 2.0f * 0.05f);
    EXPECT_GE(push, 0.8f);
    EXPECT_LE(push, 1.25f);
}

}  // namespace
}  // namespace ZRGameplay
