#pragma once
// A path over the navigation mesh: its corners from the start to the end, and how far it gets.

#include <utility>
#include <vector>

#include "platform/engine/maths/MathTypes.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete = 0,  // ends at the target
    PathPartial = 1,   // ends at the reachable point nearest the target
    PathInvalid = 2,   // no path: nothing was asked yet, or the start is off the mesh
};

class NavMeshPath {
public:
    NavMeshPath() = default;
    NavMeshPath(NavMeshPathStatus status, std::vector<Vector3> corners)
        : m_status(status), m_corners(std::move(corners)) {}

    [[nodiscard]] NavMeshPathStatus status() const noexcept { return m_status; }
    [[nodiscard]] const std::vector<Vector3>& corners() const noexcept { return m_corners; }

private:
    NavMeshPathStatus m_status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> m_corners;
};

}  // namespace engine
