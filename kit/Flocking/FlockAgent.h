#pragma once
// One member of a flock. Every frame it works out its velocity from the flock, limited to the
// flock's top speed, and hands it to the object it moves: the leader's velocity, a pull towards
// the leader that grows from nothing at the minimum attraction range to full at the maximum, and
// a push away from nearby agents scaled by the agent's own personal-space factor, drawn when it
// starts so that neighbours keep slightly different distances. Main thread only.

#include "kit/Flocking/IFlockableAgent.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class FlockLead;

class FlockAgent : public engine::MonoBehaviour {
public:
    enum class FollowMode { NORMAL = 0, DONT_MOVE_TOWARDS_LEADER = 1 };

    void RegisterFlockableAgent(IFlockableAgent* agent) noexcept { m_flockableAgent = agent; }
    // Leaves the current flock, then joins the given one (none: stays out of every flock).
    void SetFlockLead(FlockLead* flockLead);
    void RemoveFlockLead() { SetFlockLead(nullptr); }
    void SetCanMove(bool canMove) noexcept { m_canMove = canMove; }
    void SetFollowMode(FollowMode followMode) noexcept { m_followMode = followMode; }

    // This frame's velocity before the speed limit; zero outside a flock. Staying put, an agent
    // only gives way to its neighbours, and only gently.
    [[nodiscard]] engine::Vector3 CalculateFlockVelocity() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_minPersonalSpaceWeighting = 0.8f;
    float m_maxPersonalSpaceWeighting = 1.25f;
    bool m_canMove = true;
    float m_personalSpaceWeighting = 1.0f;
    engine::Ref<FlockLead> m_flockLead;
    engine::InterfaceRef<IFlockableAgent> m_flockableAgent;
    FollowMode m_followMode = FollowMode::NORMAL;
};

}  // namespace ZRGameplay
