// The flock's membership and its questions about agents: nearest, nearest within a radius, centre.

#include <gtest/gtest.h>

#include "kit/Flocking/FlockLead.h"
#include "platform/engine/Object.h"
#include "tests/kit/Flocking/FlockScene.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {

using FlockLeadTest = zrtest::FlockTest;

TEST_F(FlockLeadTest, TheNearestAgentIsFoundInTheGroundPlane) {
    const FlockAgent& from = AddAgent({0, 0, 0});
    // Nearest in spite of its height: in the ground plane it is only 0.5 away.
    const FlockAgent& high = AddAgent({0.5f, 50, 0});
    const FlockAgent& near = AddAgent({0, 0, 1.5f});
    AddAgent({3, 0, 0});
    AddAgent({-1.5f, 0, 0});  // as near as `near`, registered later

    EXPECT_EQ(m_flock->GetClosestAgent(from), &high);
    // Agents the condition turns down are left out before the nearest is chosen; otherwise `high`
    // would win and leave no answer.
    const auto notHigh = [&high](const FlockAgent& agent) { return &agent != &high; };
    // The radius is a distance: 1.5 lies within a radius of 2.
    EXPECT_EQ(m_flock->GetClosestAgentThatCanDoSomething(from, notHigh, 2), &near);
    // The radius itself is excluded: an agent exactly 1.5 away is not within 1.5.
    EXPECT_EQ(m_flock->GetClosestAgentThatCanDoSomething(from, notHigh, 1.5f), nullptr);
}

TEST_F(FlockLeadTest, AnAgentAloneHasNoNearestAgent) {
    const FlockAgent& alone = AddAgent({0, 0, 0});
    // The asking agent is not its own nearest.
    EXPECT_EQ(m_flock->GetClosestAgent(alone), nullptr);
}

TEST_F(FlockLeadTest, AgentsJoinOnceLeaveOnDestructionAndMoveBetweenFlocks) {
    FlockAgent& first = AddAgent({3, 0, 0});
    FlockAgent& second = AddAgent({6, 0, 3});
    // AddAgent has already put it into the flock, so registering again leaves the size at 2.
    EXPECT_EQ(m_flock->RegisterFlockAgent(&first), 2);
    // The leader at the origin counts as a member: (0 + 3 + 6) / 3 = 3 and (0 + 0 + 3) / 3 = 1.
    // The agents alone would give (4.5, 0, 1.5).
    EXPECT_TRUE(zrtest::Near(m_flock->GetCentrePosition(), {3, 0, 1}));

    auto* other = engine::GameObject::Create("Other leader")->AddComponent<FlockLead>();
    // Setting a new lead also takes the agent out of its old flock, so it is never counted in
    // both.
    second.SetFlockLead(other);
    EXPECT_EQ(m_flock->SizeOfFlock(), 1);
    EXPECT_EQ(other->SizeOfFlock(), 1);

    engine::Object::DestroyImmediate(first.gameObject());
    EXPECT_EQ(m_flock->SizeOfFlock(), 0);
    // With no agents left, the centre is the leader's own position.
    EXPECT_TRUE(zrtest::Near(m_flock->GetCentrePosition(), {0, 0, 0}));
}

}  // namespace
}  // namespace ZRGameplay
