#include "platform/engine/navigation/NavMeshPathfinder.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <queue>
#include <utility>

#include "platform/engine/maths/Mathf.h"
#include "platform/engine/navigation/NavMeshFunnel.h"

namespace engine {
namespace {

// An edge of a polygon crossed into the polygon across it.
struct Crossing {
    int polygon;
    int edge;
};

// A* over crossings. Node n < goalNode is a crossing, at its edge's midpoint; goalNode is the goal.
// A crossing never leads straight back into the polygon it left: inside a convex polygon the line
// between two of its portals is never longer than a detour through the next.
class CorridorSearch {
public:
    CorridorSearch(const NavMeshSurface& surface, const NavMeshSurface::Point& goal,
                   const NavMeshSurface::Selection& selection)
        : m_polygons(surface.polygons()), m_goal(goal), m_selection(selection) {
        m_firstNode.reserve(m_polygons.size());
        for (std::size_t p = 0; p < m_polygons.size(); ++p) {
            m_firstNode.push_back(static_cast<int>(m_crossings.size()));
            for (std::size_t i = 0; i < m_polygons[p].vertices.size(); ++i)
                m_crossings.push_back({static_cast<int>(p), static_cast<int>(i)});
        }
        m_goalNode = static_cast<int>(m_crossings.size());
        m_cost.assign(m_crossings.size() + 1, Mathf::Infinity);
        m_parent.assign(m_crossings.size() + 1, FROM_START);
        m_closed.assign(m_crossings.size() + 1, false);
    }

    // The portals crossed from the start to the goal, in order; nothing when the goal is not reached.
    [[nodiscard]] std::optional<std::vector<NavMeshPortal>> Run(const NavMeshSurface::Point& start) {
        Expand(start.polygon, NavMeshSurface::NO_POLYGON, FROM_START, start.position, 0.0f);
        while (!m_open.empty()) {
            const int node = m_open.top().second;
            m_open.pop();
            if (node == m_goalNode) return Portals();
            if (m_closed[Index(node)]) continue;
            m_closed[Index(node)] = true;
            const Crossing crossing = m_crossings[Index(node)];
            Expand(Across(crossing), crossing.polygon, node, Midpoint(node), m_cost[Index(node)]);
        }
        return std::nullopt;
    }

private:
    static constexpr int FROM_START = -1;

    [[nodiscard]] static std::size_t Index(int value) noexcept { return static_cast<std::size_t>(value); }

    [[nodiscard]] int Across(const Crossing& crossing) const {
        return m_polygons[Index(crossing.polygon)].neighbours[Index(crossing.edge)];
    }
    [[nodiscard]] std::pair<Vector3, Vector3> Ends(const Crossing& crossing) const {
        const auto& vertices = m_polygons[Index(crossing.polygon)].vertices;
        return {vertices[Index(crossing.edge)], vertices[(Index(crossing.edge) + 1) % vertices.size()]};
    }
    [[nodiscard]] Vector3 Midpoint(int node) const {
        const auto [a, b] = Ends(m_crossings[Index(node)]);
        return (a + b) * 0.5f;
    }

    // Into `polygon` at `at`, having come from `cameFrom` by `node`.
    void Expand(int polygon, int cameFrom, int node, const Vector3& at, float cost) {
        if (polygon == m_goal.polygon) {
            Reach(m_goalNode, node, cost + glm::distance(at, m_goal.position), m_goal.position);
            return;
        }
        const auto& neighbours = m_polygons[Index(polygon)].neighbours;
        for (std::size_t i = 0; i < neighbours.size(); ++i) {
            const int across = neighbours[i];
            if (across == NavMeshSurface::NO_POLYGON || across == cameFrom || !m_selection[Index(across)]) continue;
            const int next = m_firstNode[Index(polygon)] + static_cast<int>(i);
            const Vector3 midpoint = Midpoint(next);
            Reach(next, node, cost + glm::distance(at, midpoint), midpoint);
        }
    }

    void Reach(int node, int parent, float cost, const Vector3& at) {
        if (cost >= m_cost[Index(node)]) return;
        m_cost[Index(node)] = cost;
        m_parent[Index(node)] = parent;
        m_open.emplace(cost + glm::distance(at, m_goal.position), node);
    }

    [[nodiscard]] std::vector<NavMeshPortal> Portals() const {
        std::vector<NavMeshPortal> portals;
        for (int node = m_parent[Index(m_goalNode)]; node != FROM_START; node = m_parent[Index(node)]) {
            // Walking out of a counter-clockwise polygon, its edge runs from right to left.
            const auto [right, left] = Ends(m_crossings[Index(node)]);
            portals.push_back({left, right});
        }
        return {portals.rbegin(), portals.rend()};
    }

    const std::vector<NavMeshSurface::Polygon>& m_polygons;
    const NavMeshSurface::Point& m_goal;
    const NavMeshSurface::Selection& m_selection;
    std::vector<int> m_firstNode;  // per polygon: the node of its edge 0
    std::vector<Crossing> m_crossings;
    int m_goalNode = 0;
    std::vector<float> m_cost;
    std::vector<int> m_parent;
    std::vector<bool> m_closed;
    // By estimated total length, then by node: the same pick every time.
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> m_open;
};

}  // namespace

std::vector<Vector3> NavMeshPathfinder::FindCorners(const NavMeshSurface& surface, const NavMeshSurface::Point& start,
                                                    const NavMeshSurface::Point& goal,
                                                    const NavMeshSurface::Selection& selection) {
    CorridorSearch search(surface, goal, selection);
    const auto portals = search.Run(start);
    if (!portals) return {};
    return NavMeshFunnel::PullString(start.position, goal.position, *portals);
}

}  // namespace engine
