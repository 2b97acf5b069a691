#pragma once
// Shortest paths over a NavMeshSurface: A* from portal to portal, each portal (an edge between two
// polygons) standing at its midpoint, finds the corridor of polygons; string pulling through that
// corridor gives the corners. The corridor is the shortest by midpoints, which on meshes of a few
// polygons per road is the corridor of the shortest path.

#include <vector>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/navigation/NavMeshSurface.h"

namespace engine {

class NavMeshPathfinder {
public:
    // The corners from start to goal through the selected polygons; empty when the goal's polygon
    // cannot be reached from the start's. Of corridors equally short, the same one every time.
    [[nodiscard]] static std::vector<Vector3> FindCorners(const NavMeshSurface& surface,
                                                          const NavMeshSurface::Point& start,
                                                          const NavMeshSurface::Point& goal,
                                                          const NavMeshSurface::Selection& selection);
};

}  // namespace engine
