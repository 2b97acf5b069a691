/*
 * Walks an object along a path over the navigation mesh, one step per frame. SetDestination stores
 * the corners that NavMesh::CalculatePath finds, and m_nextCorner marks the one being walked to.
 * While the agent is enabled, Step runs from the engine's afterUpdate event, moves and turns the
 * transform, and drops the path on arrival. Arrival, Warp and disabling all clear the path through
 * ResetPath.
 */
#include "platform/engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshHit.h"

namespace engine {
namespace {

// A frame that ends a hair short of the stopping point, by the rounding of the legs' lengths,
// still arrives.
constexpr float ARRIVAL_TOLERANCE = 1e-4f;
// Less level movement than this gives no direction to face.
constexpr float MIN_FACING_MOVEMENT = 1e-6f;

}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) {
        Debug::LogError(
            fmt::format("NavMeshAgent on '{}': SetDestination needs an enabled agent on an active "
                        "object, placed on the navigation mesh.",
                        name()));
        return false;
    }
    NavMeshPath path;
    // The result goes to a local path first, so when no path is found the agent keeps following
    // the one it had. A partial path also counts as success; m_status tells the two apart.
    if (!NavMesh::CalculatePath(transform()->position(), target, NavMesh::AllAreas, path)) return false;
    m_destination = target;
    m_status = path.status();
    m_corners = path.corners();
    // Corner 0 is the source's own point on the mesh, where the agent is placed next, so walking
    // begins towards corner 1.
    m_nextCorner = 1;
    transform()->SetPosition(m_corners.front());
    return true;
}

void NavMeshAgent::SetSpeed(float speed) { SetNonNegative("speed", speed, m_speed); }

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    SetNonNegative("angularSpeed", degreesPerSecond, m_angularSpeed);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    SetNonNegative("stoppingDistance", distance, m_stoppingDistance);
}

float NavMeshAgent::remainingDistance() const { return RemainingFrom(transform()->position()); }

NavMeshPath NavMeshAgent::path() const {
    if (!hasPath()) return {};
    // Corners already passed are left out: the path returned starts where the agent stands now.
    std::vector<Vector3> corners{transform()->position()};
    corners.insert(corners.end(), std::next(m_corners.begin(), static_cast<std::ptrdiff_t>(m_nextCorner)),
                   m_corners.end());
    return {m_status, std::move(corners)};
}

void NavMeshAgent::ResetPath() noexcept {
    m_corners.clear();
    m_nextCorner = 0;
    m_status = NavMeshPathStatus::PathInvalid;
    m_velocity = {};
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    // Sampled before anything changes, so a failed warp leaves both position and path alone.
    if (!NavMesh::SamplePosition(position, hit, NavMesh::ON_MESH_DISTANCE, NavMesh::AllAreas)) return false;
    ResetPath();
    transform()->SetPosition(hit.position);
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    NavMeshHit hit;
    return NavMesh::SamplePosition(transform()->position(), hit, NavMesh::ON_MESH_DISTANCE, NavMesh::AllAreas);
}

void NavMeshAgent::OnEnable() {
    // The callback captures a bare this, so the subscription must end before the agent does;
    // OnDisable resets it.
    m_afterUpdate = Engine::afterUpdate().Subscribe([this] { Step(); });
}

void NavMeshAgent::OnDisable() {
    m_afterUpdate.Reset();
    ResetPath();
}

void NavMeshAgent::Step() {
    const float deltaTime = Time::deltaTime();
    // A delta time of zero must leave here, because the velocity below is divided by it.
    if (!hasPath() || m_isStopped || deltaTime <= 0.0f) {
        m_velocity = {};
        return;
    }
    Transform& body = *transform();
    const Vector3 from = body.position();
    Vector3 position = from;
    // The step is cut so that it ends at the stopping distance: at speed 3 over 0.02 s it would be
    // 0.06, but with 2.05 remaining and a stopping distance of 2 it is 0.05. Already inside that
    // distance the value is negative and Advance does nothing.
    Advance(position, std::min(m_speed * deltaTime, RemainingFrom(from) - m_stoppingDistance));
    body.SetPosition(position);
    Face(position - from, deltaTime);
    // Must follow Advance, which may have moved m_nextCorner on. ResetPath also zeroes the
    // velocity, hence the return before it is set.
    if (RemainingFrom(position) <= m_stoppingDistance + ARRIVAL_TOLERANCE) {
        ResetPath();
        return;
    }
    m_velocity = (position - from) / deltaTime;
}

void NavMeshAgent::Advance(Vector3& position, float distance) {
    // Spends the distance leg by leg: with 3 to go and legs of 2 and 5, the agent reaches the
    // first corner and then covers 1/5 of the next leg. The loop relies on hasPath() turning false
    // once m_nextCorner is past the last corner.
    while (distance > 0.0f && hasPath()) {
        const Vector3& corner = m_corners[m_nextCorner];
        const float leg = glm::distance(position, corner);
        // A leg longer than a positive distance is never zero, so the division holds; a leg of
        // zero length is simply passed.
        if (leg > distance) {
            position += (corner - position) * (distance / leg);
            return;
        }
        position = corner;
        distance -= leg;
        ++m_nextCorner;
    }
}

void NavMeshAgent::Face(const Vector3& movement, float deltaTime) {
    // Height is dropped so that the agent stays upright on slopes.
    const Vector3 level(movement.x, 0.0f, movement.z);
    if (glm::length(level) < MIN_FACING_MOVEMENT) return;
    Transform& body = *transform();
    // The angular speed is in degrees per second: 120 over 0.02 s allows a turn of 2.4 degrees.
    body.SetRotation(QuaternionMath::RotateTowards(body.rotation(), QuaternionMath::LookRotation(level),
                                                   m_angularSpeed * deltaTime));
}

float NavMeshAgent::RemainingFrom(const Vector3& position) const {
    if (!hasPath()) return 0.0f;
    // Distance along the path, not straight to its end: 3 to the next corner and a last leg of 4
    // make 7.
    float remaining = glm::distance(position, m_corners[m_nextCorner]);
    for (std::size_t i = m_nextCorner + 1; i < m_corners.size(); ++i)
        remaining += glm::distance(m_corners[i - 1], m_corners[i]);
    return remaining;
}

void NavMeshAgent::SetNonNegative(std::string_view property, float value, float& field) const {
    // Negated so that NaN is refused too; the field keeps its value.
    if (!(value >= 0.0f)) {
        Debug::LogError(
            fmt::format("NavMeshAgent on '{}': {} {} is refused; it stays {}.", name(), property, value, field));
        return;
    }
    field = value;
}

}  // namespace engine
