/*
 * Draws a road snapshot as text by mapping x to columns and z to rows. The grid fixes its scale
 * when it is built, across from the lanes and along from the patrol car, so the patrol car keeps
 * its row while the road moves past. Render() then paints lane lines, cars and the aim in that
 * order, and each mark overwrites what lies under it.
 */
#include "RoadView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The width of a lane where the road has only one.
constexpr float SINGLE_LANE_WIDTH = 4.0f;

class TextGrid {
public:
    // Needs a road with a patrol car, as its position is read unchecked; Render() tests for one
    // first.
    TextGrid(const RoadSnapshot& road, int width, int height)
        : m_lines(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), ' ')),
          m_width(width),
          m_height(height) {
        const auto& lanes = road.Lanes();
        const auto [lowest, highest] = std::ranges::minmax(lanes.empty() ? std::vector<float>{0.0f} : lanes);
        // Lane positions are taken as evenly spaced centres: -4, 0 and 4 give a width of 8 / 2 =
        // 4, and half a lane more on each side puts the road's edges at -6 and 6.
        m_laneWidth = lanes.size() > 1 ? (highest - lowest) / static_cast<float>(lanes.size() - 1) : SINGLE_LANE_WIDTH;
        m_left = lowest - m_laneWidth * 0.5f;
        m_right = highest + m_laneWidth * 0.5f;
        m_near = road.Patrol()->z - RoadView::BEHIND;
    }

    [[nodiscard]] int Column(float x) const {
        // The left edge falls on column 0 and the right on the last: with edges -6 and 6 and a
        // width of 25, x = 0 gives column 12. Nothing is clamped here, so whoever writes must
        // clip.
        return static_cast<int>(std::lround((x - m_left) / (m_right - m_left) * static_cast<float>(m_width - 1)));
    }
    [[nodiscard]] int Row(float z) const {
        const float along = (z - m_near) / (RoadView::BEHIND + RoadView::AHEAD);
        // Row 0 is the furthest ahead. With 25 lines the patrol car is 20 of 120 metres up, 4 rows
        // from the bottom, on row 20.
        return m_height - 1 - static_cast<int>(std::lround(along * static_cast<float>(m_height - 1)));
    }
    [[nodiscard]] int LaneColumns() const { return std::max(1, Column(m_left + m_laneWidth) - Column(m_left)); }
    [[nodiscard]] float LaneWidth() const noexcept { return m_laneWidth; }
    [[nodiscard]] float Left() const noexcept { return m_left; }

    void VerticalLine(float x, char mark) {
        const int column = Column(x);
        for (std::string& line : m_lines)
            if (column >= 0 && column < m_width) line[static_cast<std::size_t>(column)] = mark;
    }
    // Centred on the column, clipped at the edges.
    void Put(int row, int centre, std::string_view text) {
        if (row < 0 || row >= m_height) return;
        // A text of even length leans left: "[POLICE]" centred on column 12 fills columns 8 to 15.
        const int start = centre - static_cast<int>(text.size()) / 2;
        for (int i = 0; i < static_cast<int>(text.size()); ++i)
            if (start + i >= 0 && start + i < m_width)
                m_lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(start + i)] =
                    text[static_cast<std::size_t>(i)];
    }

    [[nodiscard]] std::vector<std::string> Lines() && { return std::move(m_lines); }

private:
    std::vector<std::string> m_lines;
    int m_width;
    int m_height;
    float m_laneWidth = SINGLE_LANE_WIDTH;
    float m_left = 0.0f;
    float m_right = 0.0f;
    float m_near = 0.0f;
};

std::string Label(const RoadSnapshot::Car& car, int room) {
    const std::string inside = car.patrol ? "POLICE" : car.plate;
    const char open = car.target ? '*' : '[';
    const char close = car.target ? '*' : ']';
    // Two columns of the room go to the marks. At least one character of the plate is kept, so a
    // label may be wider than a very narrow lane.
    const auto fit = static_cast<std::size_t>(std::max(1, room - 2));
    return open + inside.substr(0, fit) + close;
}

}  // namespace

std::vector<std::string> RoadView::Render(const RoadSnapshot& road, int width, int height) {
    // Negative sizes become 0 before the cast, which would otherwise turn them into huge counts.
    if (road.Empty() || !road.Patrol() || width < 3 || height < 2)
        return std::vector<std::string>(static_cast<std::size_t>(std::max(height, 0)),
                                        std::string(static_cast<std::size_t>(std::max(width, 0)), ' '));
    TextGrid grid(road, width, height);
    // A road without lanes is drawn as one, matching the single centre at 0 that the grid assumes.
    const std::size_t lanes = std::max<std::size_t>(road.Lanes().size(), 1);
    for (std::size_t edge = 0; edge <= lanes; ++edge)
        grid.VerticalLine(grid.Left() + grid.LaneWidth() * static_cast<float>(edge),
                          edge == 0 || edge == lanes ? '|' : ':');
    for (const RoadSnapshot::Car& car : road.Cars())
        grid.Put(grid.Row(car.z), grid.Column(car.x), Label(car, grid.LaneColumns()));
    if (road.Aim()) grid.Put(grid.Row(road.Aim()->z), grid.Column(road.Aim()->x), "+");
    return std::move(grid).Lines();
}
