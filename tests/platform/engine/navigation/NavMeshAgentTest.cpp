// NavMeshAgent: arriving at the stopping distance in the frames its speed allows, turning at its
// angular speed, partial paths, stopping and forgetting its path, and the calls it refuses.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "tests/platform/engine/navigation/NavMeshFixtures.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;
using zrtest::Near;

// The frame counts below are derived from this length, so it has to match the step that RunFrames
// advances.
constexpr float FRAME = 1.0f / 60.0f;

// The agent stands at the top of the U's left arm, facing up the arm.
class NavMeshAgentTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // The base class comes first, then the mesh, so the car already has ground under it when
        // the agent is added. A failed assertion here makes googletest skip the test body, which
        // would otherwise use null pointers.
        EngineTest::SetUp();
        ASSERT_TRUE(NavMesh::SetData(zrtest::UShapedMesh()));
        m_car = GameObject::Create("car");
        m_car->transform()->SetPosition({1, 0, 9});
        m_agent = m_car->AddComponent<NavMeshAgent>();
    }
    void TearDown() override {
        // The mesh is held statically, outside the fixture, and would stay in place for the next
        // test.
        NavMesh::RemoveAllNavMeshData();
        EngineTest::TearDown();
    }

    [[nodiscard]] Vector3 Position() const { return m_car->transform()->position(); }

    GameObject* m_car = nullptr;
    NavMeshAgent* m_agent = nullptr;
};

TEST_F(NavMeshAgentTest, ArrivesAtItsStoppingDistanceInTheFramesItsSpeedAllows) {
    m_agent->SetSpeed(6);
    m_agent->SetStoppingDistance(0.5f);
    ASSERT_TRUE(m_agent->SetDestination({9, 0, 1}));
    // The path is worked out within SetDestination, so its corners can be read at once, with no
    // frame in between.
    EXPECT_FALSE(m_agent->pathPending());
    ASSERT_TRUE(Near(m_agent->path().corners(), {{1, 0, 9}, {2, 0, 2}, {9, 0, 1}}));

    const float length = 2.0f * std::sqrt(50.0f);  // round the corner at (2, 0, 2)
    // At speed 6 a frame covers 0.1, and 14.142 - 0.5 = 13.642 needs 136.42 frames, rounded up to
    // 137. The assertion below fixes that number, so a change to the inputs shows up there first.
    const int frames = static_cast<int>(std::ceil((length - 0.5f) / (6.0f * FRAME)));
    ASSERT_EQ(frames, 137);
    float remaining = m_agent->remainingDistance();
    EXPECT_NEAR(remaining, length, 1e-4f);
    for (int frame = 1; frame < frames; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(m_agent->hasPath()) << "arrived early, at frame " << frame;
        ASSERT_LT(m_agent->remainingDistance(), remaining) << "at frame " << frame;
        remaining = m_agent->remainingDistance();
        // After 100 frames the agent has driven 10 units and the first leg is 7.07 long, so it is
        // well along the second. The path now begins at the agent's own position, and the passed
        // corner is gone.
        if (frame == 100) {
            EXPECT_TRUE(Near(m_agent->path().corners(), {Position(), {9, 0, 1}})) << "past the corner";
            EXPECT_TRUE(Near(m_agent->velocity(), VectorMath::Normalize(Vector3(7, 0, -1)) * 6.0f));
        }
    }
    // 136 frames cover 13.6, so the last step must be cut to about 0.042; a full 0.1 would end
    // inside the stopping distance.
    RunFrames(1);
    EXPECT_FALSE(m_agent->hasPath());
    EXPECT_EQ(m_agent->remainingDistance(), 0.0f);
    EXPECT_EQ(m_agent->velocity(), Vector3(0.0f));
    EXPECT_NEAR(VectorMath::Distance(Position(), {9, 0, 1}), 0.5f, 1e-3f) << "stops short of the end";

    const Vector3 arrived = Position();
    RunFrames(10);
    EXPECT_EQ(Position(), arrived);
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsLegAtItsAngularSpeedWhileMovingAlongIt) {
    ASSERT_TRUE(m_agent->SetDestination({9, 0, 1}));
    const Vector3 leg = VectorMath::Normalize(Vector3(1, 0, -7));
    // About 171.9 degrees. At 120 degrees a second each frame takes off 2, so facing the leg needs
    // 86 frames.
    const float startAngle = VectorMath::Angle(VectorMath::Forward(), leg);

    RunFrames(1);
    EXPECT_NEAR(VectorMath::Angle(m_car->transform()->forward(), leg), startAngle - 120.0f * FRAME, 1e-2f);
    EXPECT_TRUE(Near(m_agent->velocity(), leg * m_agent->speed())) << "it moves along the leg before facing it";

    RunFrames(100);  // 2 s of turning would do 240 degrees; 1.7 s of driving stays on the leg
    // The car has driven about 5.9 of the leg's 7.07 units, so it has not yet begun turning
    // towards the next one.
    EXPECT_NEAR(VectorMath::Angle(m_car->transform()->forward(), leg), 0.0f, 1e-2f);
    EXPECT_NEAR(m_car->transform()->forward().y, 0.0f, 1e-5f) << "turning is about the vertical only";
}

TEST_F(NavMeshAgentTest, DestinationOffTheMeshDrivesToTheNearestReachablePoint) {
    ASSERT_TRUE(m_agent->SetDestination({4, 0, 8}));
    EXPECT_EQ(m_agent->path().status(), NavMeshPathStatus::PathPartial);
    // The destination stays as it was asked for, although the path ends at (2, 0, 8) on the arm's
    // edge.
    EXPECT_EQ(m_agent->destination(), Vector3(4, 0, 8));
    // The way is 1.41 long, which the default speed of 3.5 covers well within the second.
    RunFor(1.0f);
    EXPECT_FALSE(m_agent->hasPath());
    EXPECT_TRUE(Near(Position(), {2, 0, 8}));
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndResetPathForgetsIt) {
    ASSERT_TRUE(m_agent->SetDestination({9, 0, 1}));
    RunFrames(10);
    const Vector3 stoppedAt = Position();
    const float remaining = m_agent->remainingDistance();

    m_agent->SetIsStopped(true);
    RunFrames(10);
    EXPECT_EQ(Position(), stoppedAt);
    EXPECT_EQ(m_agent->velocity(), Vector3(0.0f));
    EXPECT_TRUE(m_agent->hasPath());
    m_agent->SetIsStopped(false);
    RunFrames(1);
    // One frame of driving is enough to show that the agent resumes the kept path without a new
    // SetDestination.
    EXPECT_LT(m_agent->remainingDistance(), remaining);

    m_agent->ResetPath();
    EXPECT_FALSE(m_agent->hasPath());
    EXPECT_EQ(m_agent->remainingDistance(), 0.0f);
    EXPECT_TRUE(m_agent->path().corners().empty());
    const Vector3 resetAt = Position();
    RunFrames(10);
    EXPECT_EQ(Position(), resetAt);
}

TEST_F(NavMeshAgentTest, WarpPutsTheAgentOnTheMeshAndAnAgentOffItOrDisabledIsRefused) {
    // Setting the transform directly can place the car in the gap, where the agent then refuses to
    // plan.
    m_car->transform()->SetPosition({5, 0, 5});
    EXPECT_FALSE(m_agent->isOnNavMesh());
    EXPECT_FALSE(m_agent->SetDestination({9, 0, 1}));
    EXPECT_FALSE(m_agent->Warp({5, 0, 6})) << "still in the gap";
    EXPECT_EQ(Position(), Vector3(5, 0, 5));

    ASSERT_TRUE(m_agent->Warp({1, 0.3f, 5}));
    EXPECT_TRUE(Near(Position(), {1, 0, 5})) << "onto the surface";
    ASSERT_TRUE(m_agent->SetDestination({9, 0, 1}));

    m_agent->SetEnabled(false);
    EXPECT_FALSE(m_agent->hasPath()) << "disabling forgets the path";
    EXPECT_FALSE(m_agent->SetDestination({9, 0, 1}));
    // Three calls were refused, two for a destination and one for a warp, yet two errors are
    // logged, so one of the refusals is silent.
    EXPECT_EQ(m_log.Count(LogType::Error), 2);

    m_agent->SetSpeed(-1);
    // A refused value leaves the earlier speed in place, here the default, as this test has not
    // set another.
    EXPECT_EQ(m_agent->speed(), 3.5f);
    EXPECT_TRUE(m_log.Contains("speed -1 is refused"));
}

}  // namespace
