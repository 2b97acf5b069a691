#pragma once
// Moves its object along the shortest path over the installed navigation mesh to a destination.
//
// Timing. SetDestination works out the whole path at once, so pathPending is always false and the
// path can be read straight away. An enabled agent on an active object moves once per frame, after
// Update and the routines (Engine::afterUpdate), so behaviours that steer it in Update see where it
// stood and what it did in the frame before: it goes speed times the frame's delta time along its
// corners, carrying on round a corner within the frame, and arrives when the path left is no
// longer than stoppingDistance (it stops exactly there). Arriving clears the path: hasPath turns
// false and velocity zero. Speed changes take effect at once (no acceleration).
//
// Facing. The agent turns its object about the vertical axis towards where it moves, at
// angularSpeed degrees a second, so it faces a new leg a while after taking it; its velocity
// points along the path all the while.
//
// Standing on the mesh. The agent's position is its object's. A path starts from the agent's point
// on the mesh, and the agent steps onto that point. An agent further than NavMesh::ON_MESH_DISTANCE
// from the mesh, or a disabled one, is not on the mesh: SetDestination logs and refuses. Disabling
// the agent forgets its path.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent final : public MonoBehaviour {
public:
    // A new path to the target (see NavMesh::CalculatePath: a target off the mesh or out of reach
    // gives a partial path to the nearest reachable point). False, keeping the path it had, when the
    // agent is not on the mesh.
    bool SetDestination(const Vector3& target);
    // The target last given to SetDestination.
    [[nodiscard]] const Vector3& destination() const noexcept { return m_destination; }

    // Metres a second.
    [[nodiscard]] float speed() const noexcept { return m_speed; }
    void SetSpeed(float speed);
    // Degrees a second.
    [[nodiscard]] float angularSpeed() const noexcept { return m_angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    [[nodiscard]] float stoppingDistance() const noexcept { return m_stoppingDistance; }
    void SetStoppingDistance(float distance);

    // The movement of the last frame over its time; zero while the agent stands.
    [[nodiscard]] const Vector3& velocity() const noexcept { return m_velocity; }
    [[nodiscard]] bool hasPath() const noexcept { return m_nextCorner < m_corners.size(); }
    [[nodiscard]] bool pathPending() const noexcept { return false; }
    // Along the path from where the agent stands to its end; 0 without a path.
    [[nodiscard]] float remainingDistance() const;
    // The path still ahead: where the agent stands, then the corners to come. Empty and invalid
    // without a path.
    [[nodiscard]] NavMeshPath path() const;

    // A stopped agent keeps its path and stands still until started again.
    [[nodiscard]] bool isStopped() const noexcept { return m_isStopped; }
    void SetIsStopped(bool stopped) noexcept { m_isStopped = stopped; }
    void ResetPath() noexcept;
    // Puts the agent on the mesh point nearest the position, without a path; false, changing
    // nothing, when the position is not on the mesh.
    bool Warp(const Vector3& position);
    [[nodiscard]] bool isOnNavMesh() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    // Moves `position` up to `distance` along the corners, passing those it reaches.
    void Advance(Vector3& position, float distance);
    void Face(const Vector3& movement, float deltaTime);
    [[nodiscard]] float RemainingFrom(const Vector3& position) const;
    // Stores the value when it is a non-negative number; logs otherwise.
    void SetNonNegative(std::string_view property, float value, float& field) const;

    std::vector<Vector3> m_corners;
    std::size_t m_nextCorner = 0;
    NavMeshPathStatus m_status = NavMeshPathStatus::PathInvalid;
    Vector3 m_destination{0.0f};
    Vector3 m_velocity{0.0f};
    float m_speed = 3.5f;
    float m_angularSpeed = 120.0f;
    float m_stoppingDistance = 0.0f;
    bool m_isStopped = false;
    ZRCore::Subscription m_afterUpdate;
};

}  // namespace engine
