/*
 * Steers one flock member by blending the leader's velocity, a pull towards the leader and a push
 * from neighbours. Update runs the blend each frame, caps its length and passes it to the mover.
 * Joining and leaving both go through SetFlockLead, which keeps the agent's reference and the
 * flock's list in step.
 */
#include "kit/Flocking/FlockAgent.h"

#include "kit/Flocking/FlockLead.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {
using engine::Vector3;
using engine::VectorMath;

namespace {
// Nearer than this, the agent has no direction towards its leader.
constexpr float kMinDistance = 1e-5f;
// How much of its repulsion an agent that stays put still follows.
constexpr float kStayingRepulsionShare = 0.05f;
}  // namespace

void FlockAgent::SetFlockLead(FlockLead* flockLead) {
    // Leaving comes first, so an agent is listed in one flock at most. Setting the same leader
    // again moves the agent to the end of its list.
    if (FlockLead* current = m_flockLead.Get()) current->RemoveAgent(this);
    m_flockLead = flockLead;
    if (flockLead) flockLead->RegisterFlockAgent(this);
}

Vector3 FlockAgent::CalculateFlockVelocity() const {
    const FlockLead* flock = m_flockLead.Get();
    if (!flock) return VectorMath::Zero();

    const Vector3 repulsion = flock->CumulativeRepulsiveForce(*this);
    float repulsionWeight = flock->RepulsionWeighting();
    Vector3 attraction = VectorMath::Zero();
    if (m_followMode == FollowMode::DONT_MOVE_TOWARDS_LEADER) {
        // With the default weighting of 2 this leaves 0.1.
        repulsionWeight *= kStayingRepulsionShare;
    } else if (const engine::Transform* leader = flock->GetLeadTransform()) {
        const Vector3 towards = FlockLead::GroundOffset(transform()->position(), leader->position());
        const float distance = VectorMath::Magnitude(towards);
        if (distance > kMinDistance) {
            // At the default ranges of 2 and 8, a distance of 5 gives a pull of 0.5.
            const float pull =
                engine::Mathf::InverseLerp(flock->MinAttractionRange(), flock->MaxAttractionRange(), distance);
            attraction = pull * (towards / distance);
        }
    }
    return flock->VelocityMatchWeighting() * flock->GetLeadVelocity() + flock->AttractionWeighting() * attraction +
           repulsion * repulsionWeight * m_personalSpaceWeighting;
}

void FlockAgent::Start() {
    // Linear between the two limits: with 0.8 and 1.25, a draw of 0.5 gives 1.025.
    m_personalSpaceWeighting = m_minPersonalSpaceWeighting +
                               (m_maxPersonalSpaceWeighting - m_minPersonalSpaceWeighting) * ZRCore::Random::value();
}

void FlockAgent::Update() {
    // Zero is still sent when the agent may not move or has no flock, so the mover does not keep
    // its last velocity.
    Vector3 velocity = VectorMath::Zero();
    if (const FlockLead* flock = m_flockLead.Get(); m_canMove && flock)
        velocity = VectorMath::ClampMagnitude(CalculateFlockVelocity(), flock->MaxVelocity());
    if (IFlockableAgent* mover = m_flockableAgent.Get()) mover->SetVelocity(velocity);
}

// A destroyed agent leaves its flock at once, so the flock's count and searches never meet it.
void FlockAgent::OnDestroy() { RemoveFlockLead(); }

}  // namespace ZRGameplay
