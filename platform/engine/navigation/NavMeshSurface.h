#pragma once
// A navigation mesh built for queries: its polygons wound counter-clockwise on the (x, z) plane
// (read with x to the right and z up the page), each edge knowing the polygon across it, each
// polygon cut into the triangles that carry its heights. Geometry only: which polygons take part
// in a query is the caller's Selection.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/navigation/NavMeshData.h"

namespace engine {

class NavMeshSurface {
public:
    static constexpr int NO_POLYGON = -1;

    struct Polygon {
        std::vector<Vector3> vertices;
        std::vector<int> neighbours;  // across edge i (from vertex i to the next), or NO_POLYGON
        std::vector<std::array<Vector3, 3>> triangles;
        int areaMask = 0;  // 1 << area
    };

    // A point found on the surface, the polygon it lies on and a normal: the surface's for a
    // point on a polygon, the level one pointing into the polygon for a point on a border.
    struct Point {
        int polygon = NO_POLYGON;
        Vector3 position{0.0f};
        Vector3 normal{0.0f};
    };

    // One flag per polygon: whether it takes part.
    using Selection = std::vector<bool>;

    // The surface of the data, or nothing with `problem` saying what makes the data unusable.
    [[nodiscard]] static std::optional<NavMeshSurface> Build(const NavMeshData& data, std::string& problem);

    [[nodiscard]] const std::vector<Polygon>& polygons() const noexcept { return m_polygons; }

    // The polygons whose area bit is in the mask.
    [[nodiscard]] Selection InMask(int areaMask) const;
    // The selected polygons that can be reached from `start` (selected) through selected neighbours.
    [[nodiscard]] Selection Region(int start, const Selection& selection) const;
    // The nearest point of the selected polygons within maxDistance; ties go to the earlier polygon.
    [[nodiscard]] std::optional<Point> Nearest(const Vector3& point, const Selection& selection,
                                               float maxDistance = Mathf::Infinity) const;
    // The nearest point on the border of the selection: the edges of selected polygons with no
    // selected polygon across them.
    [[nodiscard]] std::optional<Point> NearestBorder(const Vector3& point, const Selection& selection) const;

private:
    NavMeshSurface() = default;
    // Finds the neighbours across shared edges; false with `problem` set when an edge is shared
    // wrongly.
    [[nodiscard]] bool Connect(std::string& problem);

    std::vector<Polygon> m_polygons;
};

}  // namespace engine
