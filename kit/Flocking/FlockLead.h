#pragma once
// The head of a flock: keeps its agents and its weights, and answers what an agent asks to steer:
// how the leading object moves, which agents are near, and how hard the neighbours push. Flocking
// works in the ground plane (x and z); heights are ignored. Main thread only.

#include <functional>
#include <vector>

#include "kit/Flocking/IFlockLead.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class FlockAgent;

class FlockLead : public engine::MonoBehaviour {
public:
    using CanAgentDoSomething = std::function<bool(const FlockAgent& agent)>;

    // The offset from one position to another in the ground plane (y is 0).
    [[nodiscard]] static engine::Vector3 GroundOffset(const engine::Vector3& from, const engine::Vector3& to) noexcept {
        return {to.x - from.x, 0.0f, to.z - from.z};
    }

    // The object the agents follow; it leaves the flock's sight when destroyed.
    void RegisterFlockable(IFlockLead* flockable) noexcept { m_flockLead = flockable; }
    // Appends the agent and answers the agent count; an agent already in the flock is not counted twice.
    int RegisterFlockAgent(FlockAgent* agent);
    void RemoveAgent(const FlockAgent* agentToRemove);
    void ClearAgentList() noexcept { m_flockAgentPawns.clear(); }
    [[nodiscard]] int SizeOfFlock() const noexcept { return static_cast<int>(m_flockAgentPawns.size()); }

    // The leading object's velocity and transform; zero and null without one.
    [[nodiscard]] engine::Vector3 GetLeadVelocity() const;
    [[nodiscard]] engine::Transform* GetLeadTransform() const;

    // The nearest other agent (the first of equals); null when it is alone.
    [[nodiscard]] FlockAgent* GetClosestAgent(const FlockAgent& fromTarget) const;
    // The nearest other agent that the predicate accepts (any, without one), closer than the radius;
    // null when none is.
    [[nodiscard]] FlockAgent* GetClosestAgentThatCanDoSomething(const FlockAgent& fromAgent,
                                                                const CanAgentDoSomething& canDoDelegate,
                                                                float radius) const;
    // The mean of this object's position and every agent's.
    [[nodiscard]] engine::Vector3 GetCentrePosition() const;
    [[nodiscard]] float RepulsiveForce(float distance) const noexcept { return m_repulsiveRange / distance; }
    // The push away from every other agent within ten repulsive ranges, stronger the nearer it is.
    [[nodiscard]] engine::Vector3 CumulativeRepulsiveForce(const FlockAgent& fromAgent) const;

    [[nodiscard]] float MinAttractionRange() const noexcept { return m_minAttractionRange; }
    [[nodiscard]] float MaxAttractionRange() const noexcept { return m_maxAttractionRange; }
    [[nodiscard]] float RepulsionWeighting() const noexcept { return m_repulsionWeighting; }
    [[nodiscard]] float VelocityMatchWeighting() const noexcept { return m_velocityMatchWeighting; }
    [[nodiscard]] float AttractionWeighting() const noexcept { return m_attractionWeighting; }
    [[nodiscard]] float MaxVelocity() const noexcept { return m_maxVelocity; }

private:
    // The nearest agent other than `from` whose squared ground distance passes `accept`.
    template <typename Accept>
    [[nodiscard]] FlockAgent* Closest(const FlockAgent& from, Accept accept) const;

    float m_repulsiveRange = 1.5f;
    float m_minAttractionRange = 2.0f;
    float m_maxAttractionRange = 8.0f;
    float m_repulsionWeighting = 2.0f;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10.0f;
    std::vector<engine::Ref<FlockAgent>> m_flockAgentPawns;  // in registration order
    engine::InterfaceRef<IFlockLead> m_flockLead;
};

}  // namespace ZRGameplay
