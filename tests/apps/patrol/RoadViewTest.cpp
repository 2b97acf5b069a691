// The road drawn from above: where the lanes, the cars with their plates, the patrol car, the
// scanner's target and its aim land on the lines.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/patrol/RoadView.h"

namespace {

// The size in characters that Render is asked for: columns first, then lines.
constexpr int WIDTH = 34;
constexpr int HEIGHT = 20;

// The line holding the text, or -1.
int LineOf(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

std::string Dump(const std::vector<std::string>& lines) {
    std::string dump;
    for (const std::string& line : lines) dump += line + "\n";
    return dump;
}

class RoadViewTest : public testing::Test {
protected:
    // Three lanes 4 m apart; the patrol in the middle lane at z 50.
    static RoadSnapshot Road(std::vector<RoadSnapshot::Car> traffic, std::optional<RoadSnapshot::Point> aim = {}) {
        // The patrol car is added to each road built here, so a test lists just the other cars.
        traffic.push_back({.x = 0.0f, .z = 50.0f, .patrol = true});
        return {{-4.0f, 0.0f, 4.0f}, std::move(traffic), aim};
    }
};

TEST_F(RoadViewTest, AheadIsUpAndEachCarShowsItsPlateInItsLane) {
    const auto lines = RoadView::Render(
        Road({{.x = -4.0f, .z = 110.0f, .plate = "AB1"}, {.x = 4.0f, .z = 40.0f, .plate = "CD2"}}), WIDTH, HEIGHT);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(HEIGHT));
    // Lines without a car have to be padded to the full width as well.
    for (const std::string& line : lines) EXPECT_EQ(line.size(), static_cast<std::size_t>(WIDTH));
    const int patrol = LineOf(lines, "[POLICE]");
    const int ahead = LineOf(lines, "[AB1]");
    const int behind = LineOf(lines, "[CD2]");
    ASSERT_NE(patrol, -1) << Dump(lines);
    ASSERT_NE(ahead, -1) << Dump(lines);
    ASSERT_NE(behind, -1) << Dump(lines);
    // The car at z 110 is 60 m ahead of the patrol at z 50, and the one at z 40 is 10 m behind it.
    EXPECT_LT(ahead, patrol);
    EXPECT_GT(behind, patrol);
    const auto column = [&lines](int line, const char* text) {
        return lines[static_cast<std::size_t>(line)].find(text);
    };
    // Lane centres at -4, 0 and 4 run from left to right, so a smaller x gives a smaller column.
    EXPECT_LT(column(ahead, "AB1"), column(patrol, "POLICE"));
    EXPECT_GT(column(behind, "CD2"), column(patrol, "POLICE"));
    // Road edges and the two lane lines between three lanes.
    EXPECT_EQ(lines.front().front(), '|');
    EXPECT_EQ(lines.front().back(), '|');
    EXPECT_EQ(std::count(lines.front().begin(), lines.front().end(), ':'), 2) << lines.front();
}

TEST_F(RoadViewTest, TheTargetIsMarkedAndTheAimDrawnWhereItLooks) {
    const auto lines =
        RoadView::Render(Road({{.x = 0.0f, .z = 90.0f, .plate = "XY9", .target = true}}, RoadSnapshot::Point{4.0f, 70.0f}), WIDTH, HEIGHT);
    EXPECT_NE(LineOf(lines, "*XY9*"), -1) << Dump(lines);
    const int aim = LineOf(lines, "+");
    ASSERT_NE(aim, -1) << Dump(lines);
    EXPECT_LT(aim, LineOf(lines, "[POLICE]"));
    // The aim at z 70 lies between the patrol at 50 and the target at 90, so its line has to fall
    // between theirs.
    EXPECT_GT(aim, LineOf(lines, "*XY9*"));
}

TEST_F(RoadViewTest, CarsOutOfSightAndARoadWithoutPatrolDrawNothing) {
    // 950 m ahead of the patrol, beyond the stretch of road that is drawn.
    const auto far = RoadView::Render(Road({{.x = 0.0f, .z = 1000.0f, .plate = "FAR"}}), WIDTH, HEIGHT);
    EXPECT_EQ(LineOf(far, "FAR"), -1) << Dump(far);
    // An empty snapshot has no patrol car to centre the view on and no lanes. The picture keeps
    // its full size, but its first line is all spaces, without even the road's edges.
    const auto none = RoadView::Render(RoadSnapshot{}, WIDTH, HEIGHT);
    ASSERT_EQ(none.size(), static_cast<std::size_t>(HEIGHT));
    EXPECT_EQ(none.front(), std::string(WIDTH, ' '));
}

}  // namespace
