#pragma once
// The navigation mesh the scene has installed, and the queries on it.
//
// One mesh at a time: a scene installs its NavMeshData with SetData when it loads and calls
// RemoveAllNavMeshData when it unloads (scenes are code; nothing removes a mesh by itself).
// Without a mesh every query answers false. A point counts as standing on the mesh when the mesh
// lies within ON_MESH_DISTANCE of it; that is asked of a path's source and a closest-edge query's
// source. An area mask selects polygons by their area bit; AllAreas selects every one.
//
// A random reachable point is a random point over the walkable part of the map handed to
// SamplePosition or FindClosestEdge; there is no call of its own.
//
// Queries are synchronous and exact: every polygon is looked at, so meshes stay small (a city's
// roads, not a terrain). A source or target that is not a finite point is logged and answers false.

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/navigation/NavMeshData.h"
#include "platform/engine/navigation/NavMeshHit.h"
#include "platform/engine/navigation/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr float ON_MESH_DISTANCE = 0.5f;

    // Installs the mesh in place of the one before. Data that makes no mesh (see NavMeshData) is
    // logged and refused, and the mesh before stays.
    static bool SetData(const NavMeshData& data);
    static void RemoveAllNavMeshData() noexcept;

    // The nearest point of the mesh within maxDistance of the source (in any direction), with the
    // surface's upward normal.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);

    // The nearest point on the border of the walkable area around the source (the edges no other
    // polygon continues, or only one outside the mask), with the level normal pointing into the
    // walkable area; the distance is the source's point on the mesh to that edge point. False when
    // the source is not on the mesh.
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);

    // The shortest path from the source's point on the mesh towards the target. It ends at the
    // target's point on the mesh when the target is on the mesh and reachable (PathComplete),
    // otherwise at the reachable point nearest the target (PathPartial). True for both; false,
    // with an invalid empty path, when the source is not on the mesh.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
};

}  // namespace engine
