/*
 * Keeps the one installed NavMeshSurface and answers position, edge and path queries on it. Each
 * query clears its output, checks its arguments and only then looks for a surface, so a false
 * answer leaves an empty result behind. The area mask becomes a selection of polygons; the edge
 * and path queries place the source on that selection and go on with the region around its
 * polygon.
 */
#include "platform/engine/navigation/NavMesh.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/navigation/NavMeshPathfinder.h"
#include "platform/engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// static objects are initialised. It is returned by reference so that installing, removing and
// querying share the same object.
std::optional<NavMeshSurface>& Installed() {
    static std::optional<NavMeshSurface> surface;
    return surface;
}

// Logs a point that is not finite, naming the call and the argument.
[[nodiscard]] bool IsFinitePoint(std::string_view call, std::string_view argument, const Vector3& point) {
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) return true;
    Debug::LogError(fmt::format("NavMesh.{}: the {} ({}, {}, {}) is not a finite point.", call, argument, point.x,
                                point.y, point.z));
    return false;
}

// The polygon number indexes the surface's own list, so point must come from this same surface.
// The distance is measured from `from`, which callers choose: the raw source when sampling, the
// source's point on the mesh for an edge.
[[nodiscard]] NavMeshHit HitAt(const NavMeshSurface& surface, const NavMeshSurface::Point& point, const Vector3& from) {
    return {point.position, point.normal, glm::distance(from, point.position),
            surface.polygons()[static_cast<std::size_t>(point.polygon)].areaMask, true};
}

// The source's point on the selected polygons, when it stands on them.
[[nodiscard]] std::optional<NavMeshSurface::Point> OnMesh(const NavMeshSurface& surface, const Vector3& source,
                                                          const NavMeshSurface::Selection& selection) {
    return surface.Nearest(source, selection, NavMesh::ON_MESH_DISTANCE);
}

}  // namespace

bool NavMesh::SetData(const NavMeshData& data) {
    std::string problem;
    // Built into a local first, so a refused mesh never touches the installed one.
    auto surface = NavMeshSurface::Build(data, problem);
    if (!surface) {
        Debug::LogError(
            fmt::format("NavMesh.SetData: the navigation mesh '{}' is refused because {}; the mesh "
                        "in place stays.",
                        data.name, problem));
        return false;
    }
    Installed() = std::move(surface);
    return true;
}

void NavMesh::RemoveAllNavMeshData() noexcept { Installed().reset(); }

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    if (!IsFinitePoint("SamplePosition", "source", sourcePosition)) return false;
    // Negated so that NaN, which fails every comparison, is refused along with negative values.
    // Zero passes.
    if (!(maxDistance >= 0.0f)) {
        Debug::LogError(fmt::format("NavMesh.SamplePosition: maxDistance {} is not a distance.", maxDistance));
        return false;
    }
    const auto& surface = Installed();
    if (!surface) return false;
    const auto point = surface->Nearest(sourcePosition, surface->InMask(areaMask), maxDistance);
    if (!point) return false;
    hit = HitAt(*surface, *point, sourcePosition);
    return true;
}

bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    hit = {};
    if (!IsFinitePoint("FindClosestEdge", "source", sourcePosition)) return false;
    const auto& surface = Installed();
    if (!surface) return false;
    const auto selection = surface->InMask(areaMask);
    const auto start = OnMesh(*surface, sourcePosition, selection);
    if (!start) return false;
    // The search starts from the point on the mesh, not the raw source, so the source's height
    // above the surface does not count in the distance.
    const auto edge = surface->NearestBorder(start->position, surface->Region(start->polygon, selection));
    if (!edge) return false;
    hit = HitAt(*surface, *edge, start->position);
    return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path = {};
    if (!IsFinitePoint("CalculatePath", "source", sourcePosition) ||
        !IsFinitePoint("CalculatePath", "target", targetPosition))
        return false;
    const auto& surface = Installed();
    if (!surface) return false;
    const auto selection = surface->InMask(areaMask);
    const auto start = OnMesh(*surface, sourcePosition, selection);
    if (!start) return false;
    const auto region = surface->Region(start->polygon, selection);
    // The target is looked for only in the region around the start and without a distance limit,
    // so a target off the mesh or on a separate piece still yields the nearest point of this
    // region.
    const auto goal = surface->Nearest(targetPosition, region);
    if (!goal) return false;
    auto corners = NavMeshPathfinder::FindCorners(*surface, *start, *goal, region);
    if (corners.empty()) return false;
    // Compares against the target as asked for: a goal 0.3 away from it still makes a complete
    // path, one 2 away a partial path.
    const bool reachesTarget = glm::distance(goal->position, targetPosition) <= ON_MESH_DISTANCE;
    path = NavMeshPath(reachesTarget ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial,
                       std::move(corners));
    return true;
}

}  // namespace engine
