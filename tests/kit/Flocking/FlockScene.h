/*
 * Sets up the scene on which the flocking tests run. SetUp puts the flock and the fake leader on
 * one object and registers the leader with the flock, and AddAgent then gives each new agent its
 * mover and joins it to that flock. A test may set the leader's velocity, then asks the agents or
 * the flock directly, or runs frames and reads what the movers were handed.
 */
#pragma once
// A flock for tests: a leader object that moves at a set velocity, and agents placed at set
// positions, each moving a mover that records the velocities it is handed.

#include <vector>

#include "kit/Flocking/FlockAgent.h"
#include "kit/Flocking/FlockLead.h"
#include "kit/Flocking/IFlockLead.h"
#include "kit/Flocking/IFlockableAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace zrtest {

struct FakeLeader : engine::MonoBehaviour, ZRGameplay::IFlockLead {
    [[nodiscard]] engine::Vector3 GetVelocity() const override { return velocity; }
    [[nodiscard]] engine::Transform* GetTransform() const override { return transform(); }
    // Written directly by tests; zero by default, so the leader's motion adds nothing unless a
    // test asks for it.
    engine::Vector3 velocity{0.0f};
};

struct RecordingMover : engine::MonoBehaviour, ZRGameplay::IFlockableAgent {
    // Only records and never moves the object, so the distances a test sets up still hold after
    // frames have run.
    void SetVelocity(const engine::Vector3& velocity) override { handed.push_back(velocity); }
    [[nodiscard]] engine::Vector3 GetCurrentVelocity() const override {
        // Covers the time before the first hand-over, when back() on the empty list would be
        // undefined.
        return handed.empty() ? engine::Vector3(0.0f) : handed.back();
    }
    std::vector<engine::Vector3> handed;
};

class FlockTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* leaderObject = engine::GameObject::Create("Leader");
        m_flock = leaderObject->AddComponent<ZRGameplay::FlockLead>();
        m_leader = leaderObject->AddComponent<FakeLeader>();
        m_flock->RegisterFlockable(m_leader);
    }

    // Agents join in the order of the calls, and the nearest-agent test counts on this for its
    // tie. The reference is good only while the agent's object lives.
    ZRGameplay::FlockAgent& AddAgent(const engine::Vector3& position) {
        auto* object = engine::GameObject::Create("Agent");
        object->transform()->SetPosition(position);
        auto* agent = object->AddComponent<ZRGameplay::FlockAgent>();
        agent->RegisterFlockableAgent(object->AddComponent<RecordingMover>());
        agent->SetFlockLead(m_flock);
        return *agent;
    }

    // Dereferences the component without a check, so the agent must carry a RecordingMover, as
    // those from AddAgent do.
    [[nodiscard]] static RecordingMover& MoverOf(const ZRGameplay::FlockAgent& agent) {
        return *agent.GetComponent<RecordingMover>();
    }

    ZRGameplay::FlockLead* m_flock = nullptr;
    FakeLeader* m_leader = nullptr;
};

}  // namespace zrtest
