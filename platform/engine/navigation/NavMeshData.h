#pragma once
// A navigation mesh as data: the walkable surface as convex polygons, in world space. Loaded like
// any record (Resources::Load<NavMeshData>) and installed with NavMesh::SetData.
//
//     {"polygons": [{"vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 10, "y": 0, "z": 0},
//                                 {"x": 10, "y": 0, "z": 2}, {"x": 0, "y": 0, "z": 2}]},
//                   {"vertices": [...], "area": 1}]}
//
// Each outline is convex seen from above (x and z), in either winding; y is the height of the
// surface at the vertex, and between vertices the surface is the fan of triangles from the first
// vertex. Polygons that share an edge (both of its end vertices) are neighbours. An edge that
// meets a neighbour along part of its length only is split there with an extra vertex, which may
// lie on the straight line between its neighbours. Vertices that round to the same millimetre are
// one vertex.

#include <string>
#include <vector>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

struct NavMeshPolygon {
    std::vector<Vector3> vertices;
    int area = 0;  // 0 to 31: the bit of an area mask that selects the polygon
    ZR_FIELDS(vertices, area)
};

struct NavMeshData {
    std::string name;
    std::vector<NavMeshPolygon> polygons;
    ZR_FIELDS(name, polygons)
};

}  // namespace engine
