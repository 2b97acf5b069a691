/*
 * Turns checked polygon outlines into a connected mesh, then answers nearest-point and
 * reachability queries on it by plain scans. Build stops at the first bad outline, converts the
 * good ones, and only then lets Connect link shared edges, since the links are indices into the
 * finished polygons. The checks carry the later arithmetic: coordinates are finite and
 * neighbouring vertices stand apart seen from above, so divisions by an edge's length do not meet
 * zero. Queries are const and take a Selection whose flags follow the order of the data's
 * polygons.
 */
#include "platform/engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

// An area becomes one bit of an int mask, so its number must stay below 32 for the shift in
// MakePolygon.
constexpr int AREA_COUNT = 32;
// Vertices are welded on a millimetre grid.
constexpr double WELD_STEPS_PER_UNIT = 1000.0;
// How far a vertex may stand outside the line of an edge and still count as on it: a vertex
// meant to split a straight edge is rarely typed exactly on it.
constexpr double CONVEXITY_TOLERANCE = 1e-4;
// Twice the smallest area, seen from above, of an outline or a triangle that counts as ground.
constexpr double MIN_AREA = 1e-8;

using VertexKey = std::array<long long, 3>;

// Rounds to the nearest step: 1.2344 gives 1234 and 1.2346 gives 1235. The key serves comparison
// only; polygons keep their exact vertices. Coordinates must be finite, as llround has no defined
// result otherwise.
[[nodiscard]] VertexKey Weld(const Vector3& vertex) noexcept {
    const auto step = [](float coordinate) { return std::llround(coordinate * WELD_STEPS_PER_UNIT); };
    return {step(vertex.x), step(vertex.y), step(vertex.z)};
}

// Twice the signed area of the triangle on the (x, z) plane; positive when a, b, c turn
// counter-clockwise. In double: the outline checks compare it against small tolerances.
[[nodiscard]] double Cross(const Vector3& a, const Vector3& b, const Vector3& c) noexcept {
    // Widening before the subtraction keeps the differences in double too, not just the products.
    return (double{b.x} - a.x) * (double{c.z} - a.z) - (double{b.z} - a.z) * (double{c.x} - a.x);
}

// Shoelace sum, positive for a counter-clockwise outline. The corners (0, 0), (10, 0), (10, 2),
// (0, 2) add 0 + 20 + 20 + 0 = 40, twice their 20 of ground.
[[nodiscard]] double TwiceSignedArea(const std::vector<Vector3>& outline) noexcept {
    double sum = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[(i + 1) % outline.size()];
        sum += double{a.x} * b.z - double{b.x} * a.z;
    }
    return sum;
}

// Height is left out on purpose: two vertices one above the other would make an edge with no
// length on the plane, which IsConvex and InwardNormal cannot handle.
[[nodiscard]] bool SameSpotFromAbove(const Vector3& a, const Vector3& b) noexcept {
    const VertexKey ka = Weld(a);
    const VertexKey kb = Weld(b);
    return ka[0] == kb[0] && ka[2] == kb[2];
}

// Every vertex lies on the inner side of every edge, or on its line.
[[nodiscard]] bool IsConvex(const std::vector<Vector3>& outline, double winding) noexcept {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[(i + 1) % outline.size()];
        // Dividing by the length turns twice an area into the distance of c from the edge's line,
        // so the tolerance means the same for long and short edges. A vertex 0.00005 outside an
        // edge of length 10 has a cross of -0.0005 but a distance of -0.00005, and passes.
        const double length = std::hypot(double{b.x} - a.x, double{b.z} - a.z);
        for (const Vector3& c : outline)
            if (winding * Cross(a, b, c) / length < -CONVEXITY_TOLERANCE) return false;
    }
    return true;
}

// Returns the end of a sentence that Build starts with the polygon's index. The order matters:
// each check relies on the ones before it.
[[nodiscard]] std::optional<std::string> PolygonProblem(const NavMeshPolygon& polygon) {
    const auto& outline = polygon.vertices;
    if (outline.size() < 3) return fmt::format("has {} vertices; a polygon needs at least 3", outline.size());
    const auto finite = [](const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    // Must come before the welding and the area sums; comparisons with NaN are false, so a NaN
    // would slip through the later tests.
    if (!std::ranges::all_of(outline, finite)) return "has a coordinate that is not a finite number";
    if (polygon.area < 0 || polygon.area >= AREA_COUNT)
        return fmt::format("has area {}; areas are 0 to {}", polygon.area, AREA_COUNT - 1);
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (SameSpotFromAbove(outline[i], outline[(i + 1) % outline.size()]))
            return fmt::format("has vertices {} and {} in one place", i, (i + 1) % outline.size());
    const double area = TwiceSignedArea(outline);
    if (std::abs(area) < MIN_AREA) return "covers no ground seen from above";
    // The sign of the area makes the inner side positive for either winding, as the outline has
    // not been turned round yet.
    if (!IsConvex(outline, area > 0 ? 1.0 : -1.0)) return "is not convex seen from above";
    return std::nullopt;
}

[[nodiscard]] NavMeshSurface::Polygon MakePolygon(const NavMeshPolygon& data) {
    NavMeshSurface::Polygon polygon;
    polygon.vertices = data.vertices;
    // Must precede the neighbours and triangles, which follow vertex order. Connect and
    // InwardNormal both depend on every polygon being counter-clockwise.
    if (TwiceSignedArea(polygon.vertices) < 0) std::ranges::reverse(polygon.vertices);
    polygon.neighbours.assign(polygon.vertices.size(), NavMeshSurface::NO_POLYGON);
    polygon.areaMask = 1 << data.area;
    // A fan triangle over three vertices on one straight edge has no ground of its own.
    const Vector3& pivot = polygon.vertices.front();
    // Dropping flat triangles also spares UpwardNormal from normalizing a zero vector. The signed
    // test works because the outline is counter-clockwise by now.
    for (std::size_t i = 1; i + 1 < polygon.vertices.size(); ++i)
        if (Cross(pivot, polygon.vertices[i], polygon.vertices[i + 1]) > MIN_AREA)
            polygon.triangles.push_back({pivot, polygon.vertices[i], polygon.vertices[i + 1]});
    return polygon;
}

// Ericson, Real-Time Collision Detection, 5.1.5: by the Voronoi regions of the triangle.
[[nodiscard]] Vector3 ClosestOnTriangle(const Vector3& p, const std::array<Vector3, 3>& triangle) noexcept {
    const auto& [a, b, c] = triangle;
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    // Corner regions are tested before the edges next to them, and the inside comes last, so each
    // later test may assume the earlier ones failed.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the fraction along it. With a (0, 0,
    // 0), b (4, 0, 0), c (0, 0, 4) and p (1, 2, -1), d1 is 4 and d3 is -12, giving 4 / 16 and the
    // point (1, 0, 0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // The point projects inside the triangle; va, vb and vc, divided by their sum, are the weights
    // of a, b and c.
    const float scale = 1.0f / (va + vb + vc);
    return a + ab * (vb * scale) + ac * (vc * scale);
}

[[nodiscard]] Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) noexcept {
    const Vector3 ab = b - a;
    // The clamp holds points beyond an end to that end: for an edge from x 0 to x 10 and a point
    // at x 12, t goes from 1.2 to 1.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return a + ab * t;
}

[[nodiscard]] Vector3 UpwardNormal(const std::array<Vector3, 3>& triangle) noexcept {
    const Vector3 normal = glm::normalize(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    // Counter-clockwise on (x, z) gives a cross product pointing down in y, so the triangles made
    // here do need the flip.
    return normal.y < 0.0f ? -normal : normal;
}

// The level normal of edge a to b of a counter-clockwise outline, pointing inside.
[[nodiscard]] Vector3 InwardNormal(const Vector3& a, const Vector3& b) noexcept {
    // A quarter turn of the edge's direction towards its left: an edge along +x gets the normal
    // (0, 0, 1).
    return glm::normalize(Vector3(-(b.z - a.z), 0.0f, b.x - a.x));
}

[[nodiscard]] float SquaredDistance(const Vector3& a, const Vector3& b) noexcept {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

std::optional<NavMeshSurface> NavMeshSurface::Build(const NavMeshData& data, std::string& problem) {
    if (data.polygons.empty()) {
        problem = "it has no polygons";
        return std::nullopt;
    }
    NavMeshSurface surface;
    for (std::size_t i = 0; i < data.polygons.size(); ++i) {
        // The first problem ends the build, so no partly built surface gets out; on success
        // `problem` is left untouched.
        if (const auto issue = PolygonProblem(data.polygons[i])) {
            problem = fmt::format("polygon {} {}", i, *issue);
            return std::nullopt;
        }
        surface.m_polygons.push_back(MakePolygon(data.polygons[i]));
    }
    if (!surface.Connect(problem)) return std::nullopt;
    return surface;
}

bool NavMeshSurface::Connect(std::string& problem) {
    std::map<VertexKey, int> vertexIds;
    const auto vertexId = [&vertexIds](const Vector3& vertex) {
        // The size is read before the insertion, so new vertices get 0, 1, 2 and so on, while a
        // known one keeps its id. Height is part of the key, so a bridge does not join the ground
        // below it.
        return vertexIds.try_emplace(Weld(vertex), static_cast<int>(vertexIds.size())).first->second;
    };
    struct Side {
        int polygon;
        int edge;
        int from;
    };
    std::map<std::pair<int, int>, std::vector<Side>> edges;
    for (int p = 0; p < static_cast<int>(m_polygons.size()); ++p) {
        const auto& vertices = m_polygons[static_cast<std::size_t>(p)].vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const int from = vertexId(vertices[i]);
            const int to = vertexId(vertices[(i + 1) % vertices.size()]);
            // The ordered pair files 5 to 2 and 2 to 5 under the same key (2, 5); `from` keeps the
            // direction for the overlap check below.
            edges[std::minmax(from, to)].push_back({p, static_cast<int>(i), from});
        }
    }
    for (const auto& [ends, sides] : edges) {
        if (sides.size() > 2) {
            problem = fmt::format("polygons {}, {} and {} share one edge; an edge joins two polygons at most",
                                  sides[0].polygon, sides[1].polygon, sides[2].polygon);
            return false;
        }
        // An edge with one side keeps the NO_POLYGON set by MakePolygon and counts as border.
        if (sides.size() < 2) continue;
        const Side& first = sides[0];
        const Side& second = sides[1];
        // Wound the same way, neighbours run along their shared edge in opposite directions.
        if (first.from == second.from) {
            problem = fmt::format("polygons {} and {} overlap: they lie on the same side of their shared edge",
                                  first.polygon, second.polygon);
            return false;
        }
        // Both sides are written together, so neighbour links always run both ways.
        m_polygons[static_cast<std::size_t>(first.polygon)].neighbours[static_cast<std::size_t>(first.edge)] =
            second.polygon;
        m_polygons[static_cast<std::size_t>(second.polygon)].neighbours[static_cast<std::size_t>(second.edge)] =
            first.polygon;
    }
    return true;
}

NavMeshSurface::Selection NavMeshSurface::InMask(int areaMask) const {
    Selection selection(m_polygons.size());
    // Mask 5 selects areas 0 and 2; mask 0 selects nothing.
    for (std::size_t i = 0; i < m_polygons.size(); ++i) selection[i] = (m_polygons[i].areaMask & areaMask) != 0;
    return selection;
}

NavMeshSurface::Selection NavMeshSurface::Region(int start, const Selection& selection) const {
    Selection region(m_polygons.size());
    // The start is taken without looking at its flag; the caller must pass a selected, valid
    // index.
    region[static_cast<std::size_t>(start)] = true;
    std::vector<int> frontier{start};
    while (!frontier.empty()) {
        const int polygon = frontier.back();
        frontier.pop_back();
        for (const int neighbour : m_polygons[static_cast<std::size_t>(polygon)].neighbours) {
            // Must come before the cast, which would turn -1 into a huge index.
            if (neighbour == NO_POLYGON) continue;
            const auto index = static_cast<std::size_t>(neighbour);
            if (!selection[index] || region[index]) continue;
            // Marked when pushed, not when popped, so a polygon enters the frontier once and loops
            // in the mesh cannot keep the search running.
            region[index] = true;
            frontier.push_back(neighbour);
        }
    }
    return region;
}

std::optional<NavMeshSurface::Point> NavMeshSurface::Nearest(const Vector3& point, const Selection& selection,
                                                             float maxDistance) const {
    std::optional<Point> nearest;
    // Distances are compared squared to avoid roots; an infinite limit stays infinite when
    // squared.
    float best = maxDistance * maxDistance;
    for (std::size_t p = 0; p < m_polygons.size(); ++p) {
        if (!selection[p]) continue;
        for (const auto& triangle : m_polygons[p].triangles) {
            const Vector3 candidate = ClosestOnTriangle(point, triangle);
            const float distance = SquaredDistance(point, candidate);
            // A first candidate exactly at the limit is accepted; after that only a strictly
            // nearer one replaces it. With a limit of 2, the first at squared distance 4 wins and
            // a second at 4 is skipped.
            if (distance > best || (nearest && distance == best)) continue;
            best = distance;
            nearest = Point{static_cast<int>(p), candidate, UpwardNormal(triangle)};
        }
    }
    return nearest;
}

std::optional<NavMeshSurface::Point> NavMeshSurface::NearestBorder(const Vector3& point,
                                                                   const Selection& selection) const {
    std::optional<Point> nearest;
    float best = Mathf::Infinity;
    for (std::size_t p = 0; p < m_polygons.size(); ++p) {
        if (!selection[p]) continue;
        const Polygon& polygon = m_polygons[p];
        for (std::size_t i = 0; i < polygon.vertices.size(); ++i) {
            const int neighbour = polygon.neighbours[i];
            // A neighbour outside the selection makes this edge border too, so the answer changes
            // with the selection on the same mesh.
            if (neighbour != NO_POLYGON && selection[static_cast<std::size_t>(neighbour)]) continue;
            const Vector3& a = polygon.vertices[i];
            const Vector3& b = polygon.vertices[(i + 1) % polygon.vertices.size()];
            const Vector3 candidate = ClosestOnSegment(point, a, b);
            const float distance = SquaredDistance(point, candidate);
            // Equal distances keep the earlier edge. An empty selection, or one without open
            // edges, yields nothing.
            if (distance >= best) continue;
            best = distance;
            nearest = Point{static_cast<int>(p), candidate, InwardNormal(a, b)};
        }
    }
    return nearest;
}

}  // namespace engine
