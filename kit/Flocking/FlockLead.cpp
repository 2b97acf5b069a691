/*
 * Keeps the flock's agent list and answers the spatial questions its members ask while steering.
 * The agents sit behind references that can turn null, so each walk over the list tests an entry
 * before using it. Both nearest-agent queries share one search, and distances between agents
 * ignore height.
 */
#include "kit/Flocking/FlockLead.h"

#include <algorithm>
#include <limits>

#include "kit/Flocking/FlockAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {
using engine::Vector3;
using engine::VectorMath;

namespace {
// Nearer than this, two agents have no direction between them.
constexpr float kMinDistance = 1e-5f;
// Agents repel within this many repulsive ranges.
constexpr float kRepulsionReach = 10.0f;

Vector3 PositionOf(const engine::Component& component) { return component.transform()->position(); }
}  // namespace

// A null agent adds nothing; the current count is still returned.
int FlockLead::RegisterFlockAgent(FlockAgent* agent) {
    // Registered once only: a second entry would count the agent twice and outlive its removal.
    if (agent && std::find(m_flockAgentPawns.begin(), m_flockAgentPawns.end(), agent) == m_flockAgentPawns.end())
        m_flockAgentPawns.emplace_back(agent);
    return SizeOfFlock();
}

void FlockLead::RemoveAgent(const FlockAgent* agentToRemove) {
    // An agent that is not listed changes nothing, and erasing keeps the others in registration
    // order.
    const auto found = std::find(m_flockAgentPawns.begin(), m_flockAgentPawns.end(), agentToRemove);
    if (found != m_flockAgentPawns.end()) m_flockAgentPawns.erase(found);
}

Vector3 FlockLead::GetLeadVelocity() const {
    const IFlockLead* lead = m_flockLead.Get();
    return lead ? lead->GetVelocity() : VectorMath::Zero();
}

engine::Transform* FlockLead::GetLeadTransform() const {
    const IFlockLead* lead = m_flockLead.Get();
    return lead ? lead->GetTransform() : nullptr;
}

// A linear search over squared distances, which order agents as true distances do without a square
// root.
template <typename Accept>
FlockAgent* FlockLead::Closest(const FlockAgent& from, Accept accept) const {
    const Vector3 origin = PositionOf(from);
    FlockAgent* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const auto& pawn : m_flockAgentPawns) {
        FlockAgent* agent = pawn.Get();
        if (!agent || agent == &from) continue;
        const float distance = VectorMath::SqrMagnitude(GroundOffset(origin, PositionOf(*agent)));
        // The strict comparison keeps the earlier of two equally near agents. It runs before
        // accept, so the predicate is asked only about agents nearer than the best so far.
        if (distance < closestDistance && accept(*agent, distance)) {
            closest = agent;
            closestDistance = distance;
        }
    }
    return closest;
}

FlockAgent* FlockLead::GetClosestAgent(const FlockAgent& fromTarget) const {
    return Closest(fromTarget, [](const FlockAgent&, float) { return true; });
}

FlockAgent* FlockLead::GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                         const CanAgentDoSomething& canDoDelegate, float radius) const {
    // Squared distances meet the squared radius: against the plain radius any reach above 1 would shrink.
    const float radiusSquared = radius * radius;
    return Closest(fromAgent, [&](const FlockAgent& agent, float sqrDistance) {
        // An empty std::function throws when called, so it is tested first and then counts as
        // accepting.
        return sqrDistance < radiusSquared && (!canDoDelegate || canDoDelegate(agent));
    });
}

Vector3 FlockLead::GetCentrePosition() const {
    // Starting from this object keeps the count at 1 or more, so an empty flock gives its own
    // position. With the lead at x = 0 and agents at 3 and 6, the centre is at 3. Heights are
    // averaged too.
    Vector3 sum = PositionOf(*this);
    float count = 1.0f;
    for (const auto& pawn : m_flockAgentPawns) {
        if (const FlockAgent* agent = pawn.Get()) {
            sum += PositionOf(*agent);
            count += 1.0f;
        }
    }
    return sum / count;
}

Vector3 FlockLead::CumulativeRepulsiveForce(const FlockAgent& fromAgent) const {
    const Vector3 origin = PositionOf(fromAgent);
    // The default range of 1.5 gives a reach of 15.
    const float reach = kRepulsionReach * m_repulsiveRange;
    Vector3 force = VectorMath::Zero();
    for (const auto& pawn : m_flockAgentPawns) {
        const FlockAgent* agent = pawn.Get();
        if (!agent || agent == &fromAgent) continue;
        const Vector3 offset = GroundOffset(origin, PositionOf(*agent));
        const float distance = VectorMath::Magnitude(offset);
        // Agents at the same ground position are skipped, as the division by distance below would
        // have no valid result.
        if (distance <= kMinDistance || distance >= reach) continue;
        // The offset points at the neighbour, so subtracting pushes away from it. At the default
        // range, a neighbour 3 units away adds a push of 0.5; just inside the reach it is still
        // about 0.1, then drops to nothing.
        force -= RepulsiveForce(distance) * (offset / distance);
    }
    return force;
}

}  // namespace ZRGameplay
