#include "platform/engine/navigation/NavMeshFunnel.h"

#include <cstddef>

namespace engine {
namespace {

// Positive when c lies counter-clockwise of b, seen from a on the (x, z) plane.
[[nodiscard]] float Cross(const Vector3& a, const Vector3& b, const Vector3& c) noexcept {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

// The funnel's sides are copies of corridor points, so equality is exact.
[[nodiscard]] bool SameFromAbove(const Vector3& a, const Vector3& b) noexcept { return a.x == b.x && a.z == b.z; }

void AddCorner(std::vector<Vector3>& corners, const Vector3& corner) {
    if (!SameFromAbove(corners.back(), corner)) corners.push_back(corner);
}

}  // namespace

// The funnel runs from the apex (the last corner) along its left and right sides to the portals
// seen so far. Each portal narrows a side when it lies inside the funnel; a side that would cross
// the other makes the other side's end the next corner, and the walk starts again from the portal
// that end came from. The goal closes the corridor as a portal of no width.
std::vector<Vector3> NavMeshFunnel::PullString(const Vector3& start, const Vector3& goal,
                                               const std::vector<NavMeshPortal>& portals) {
    std::vector<NavMeshPortal> gates = portals;
    gates.push_back({goal, goal});

    std::vector<Vector3> corners{start};
    Vector3 apex = start;
    Vector3 left = start;
    Vector3 right = start;
    std::size_t leftGate = 0;
    std::size_t rightGate = 0;
    const auto restartFrom = [&](const Vector3& corner, std::size_t gate, std::size_t& i) {
        AddCorner(corners, corner);
        apex = left = right = corner;
        leftGate = rightGate = gate;
        i = gate;
    };
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const NavMeshPortal& gate = gates[i];
        if (Cross(apex, right, gate.right) >= 0.0f) {
            if (SameFromAbove(apex, right) || Cross(apex, left, gate.right) < 0.0f) {
                right = gate.right;
                rightGate = i;
            } else {
                restartFrom(left, leftGate, i);
                continue;
            }
        }
        if (Cross(apex, left, gate.left) <= 0.0f) {
            if (SameFromAbove(apex, left) || Cross(apex, right, gate.left) > 0.0f) {
                left = gate.left;
                leftGate = i;
            } else {
                restartFrom(right, rightGate, i);
                continue;
            }
        }
    }
    AddCorner(corners, goal);
    return corners;
}

}  // namespace engine
