#pragma once
// String pulling: the shortest line from a start to a goal through a corridor of portals (the
// edges crossed from one polygon into the next), as its corners. Seen from above only; each
// corner keeps the height of the vertex or end point it is.

#include <vector>

#include "platform/engine/maths/MathTypes.h"

namespace engine {

// An edge crossed on the way, its ends named as seen by a traveller crossing it.
struct NavMeshPortal {
    Vector3 left{0.0f};
    Vector3 right{0.0f};
};

class NavMeshFunnel {
public:
    // The start, every vertex the line bends round, and the goal (once when it is the start).
    [[nodiscard]] static std::vector<Vector3> PullString(const Vector3& start, const Vector3& goal,
                                                         const std::vector<NavMeshPortal>& portals);
};

}  // namespace engine
