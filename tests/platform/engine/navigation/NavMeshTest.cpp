// NavMesh: paths round obstacles and partial paths, sampling, closest edges, refused data and
// meshes from record files. Expected points are worked out by hand on the meshes of
// NavMeshFixtures.h.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/navigation/NavMesh.h"
#include "tests/platform/engine/navigation/NavMeshFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempAssetsFolder.h"

namespace {
using namespace engine;
using zrtest::Near;
using Status = NavMeshPathStatus;

// Masks hold one bit for each area number, so area 0 is bit 0 and the island's area 1 is 1 << 1.
constexpr int AREA_0 = 1 << 0;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Queries are static and need no scene or frames, so a plain googletest fixture will do. Each test
// starts on a newly set U mesh and removes it afterwards, because the mesh outlives the fixture
// object.
class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(NavMesh::SetData(zrtest::UShapedMesh())); }
    void TearDown() override { NavMesh::RemoveAllNavMeshData(); }

    // Built anew with the fixture before SetUp runs, so the counts in each test begin at zero.
    zrtest::LogCapture m_log;
};

TEST_F(NavMeshTest, PathsBendRoundTheInnerCornersAndEndAtTheReachablePointNearestTheTarget) {
    // The first field is added to each failure message, since the loop's line number alone would
    // not tell which row failed.
    struct Row {
        const char* what;
        Vector3 from;
        Vector3 to;
        std::vector<Vector3> corners;
        Status status;
    };
    // The ramp's height is (z - 2) / 2, which puts z 9 at y 3.5. For the target in the gap at x 4,
    // the left arm's edge is 2 away and the right arm's 4, so the path ends on the left. The
    // island shares no edge with the rest, so the nearest point that can be reached is on the
    // bottom's right end, x 10.
    const std::vector<Row> rows = {
        {"within one polygon: straight",
         {0.5f, 0, 3},
         {1.5f, 0, 8},
         {{0.5f, 0, 3}, {1.5f, 0, 8}},
         Status::PathComplete},
        {"arm to bottom: round one corner",
         {1, 0, 9},
         {9, 0, 1},
         {{1, 0, 9}, {2, 0, 2}, {9, 0, 1}},
         Status::PathComplete},
        {"arm to arm, up the ramp: round both corners",
         {1, 0, 9},
         {9, 3.5f, 9},
         {{1, 0, 9}, {2, 0, 2}, {8, 0, 2}, {9, 3.5f, 9}},
         Status::PathComplete},
        {"back again: round the same corners, now on its right",
         {9, 3.5f, 9},
         {1, 0, 9},
         {{9, 3.5f, 9}, {8, 0, 2}, {2, 0, 2}, {1, 0, 9}},
         Status::PathComplete},
        {"a source and target just off the mesh start and end on it",
         {1, 0.3f, 9},
         {9, 0.2f, 1},
         {{1, 0, 9}, {2, 0, 2}, {9, 0, 1}},
         Status::PathComplete},
        {"a target in the gap: to the nearest edge of the arm",
         {1, 0, 9},
         {4, 0, 8},
         {{1, 0, 9}, {2, 0, 8}},
         Status::PathPartial},
        {"a target on the island: to the nearest reachable point",
         {1, 0, 9},
         {21, 0, 1},
         {{1, 0, 9}, {2, 0, 2}, {10, 0, 1}},
         Status::PathPartial},
    };
    for (const Row& row : rows) {
        NavMeshPath path;
        // A partial path also answers true; the status has to be read to tell it from a complete
        // one.
        EXPECT_TRUE(NavMesh::CalculatePath(row.from, row.to, NavMesh::AllAreas, path)) << row.what;
        EXPECT_EQ(path.status(), row.status) << row.what;
        EXPECT_TRUE(Near(path.corners(), row.corners)) << row.what;
    }
}

TEST_F(NavMeshTest, PathTakesTheShorterWayRoundARing) {
    // Replaces the U set by SetUp, as one mesh is in place at a time.
    ASSERT_TRUE(NavMesh::SetData(zrtest::RingMesh()));
    NavMeshPath path;
    // Under the hole the way is 1.41 + 3.16 = 4.58 long; over it, by (2, 0, 4) and (4, 0, 4), it
    // is 1.41 + 2 + 3.16 = 6.58.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 3}, {5, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_TRUE(Near(path.corners(), {{1, 0, 3}, {2, 0, 2}, {5, 0, 1}}))
        << "under the hole: more polygons, less length";
}

TEST_F(NavMeshTest, PathFromOffTheMeshIsInvalid) {
    NavMeshPath path;
    // Fills the path first, so that corners left over from it would be noticed after the failed
    // call.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 9}, {9, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 5}, {9, 0, 1}, NavMesh::AllAreas, path)) << "in the gap";
    EXPECT_EQ(path.status(), Status::PathInvalid);
    EXPECT_TRUE(path.corners().empty()) << "the earlier path is not left behind";
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 9}, {NaN, 0, 1}, NavMesh::AllAreas, path));
    // The one error belongs to the NaN target or the start in the gap, not to both: one of these
    // refusals answers false without logging.
    EXPECT_EQ(m_log.Count(LogType::Error), 1);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestSurfacePointWithinMaxDistance) {
    // The fields with defaults are the expected hit; rows that find nothing leave them out, as the
    // loop does not compare them.
    struct Row {
        const char* what;
        Vector3 source;
        float maxDistance;
        int areaMask;
        bool found;
        Vector3 position{0.0f};
        float distance = 0.0f;
        Vector3 normal{0.0f};
        int mask = 0;
    };
    const float slope = std::sqrt(0.8f);  // the ramp rises 1 in 2: its normal is (0, 2, -1) / sqrt(5)
    // Above the ramp at z 6 the surface is at y 2, so the source is 0.5 over it vertically but 0.5
    // * 0.894 = 0.447 along the normal. Going back that far gives y 2.5 - 0.4 = 2.1 and z 6 + 0.2
    // = 6.2. The normal is that of the surface even when the source lies beside the mesh.
    const std::vector<Row> rows = {
        {"above the bottom", {5, 0.2f, 1}, 1, NavMesh::AllAreas, true, {5, 0, 1}, 0.2f, {0, 1, 0}, AREA_0},
        {"beside the bottom, within reach",
         {5, 0, -0.3f},
         0.5f,
         NavMesh::AllAreas,
         true,
         {5, 0, 0},
         0.3f,
         {0, 1, 0},
         AREA_0},
        {"beside the bottom, out of reach", {5, 0, -0.3f}, 0.2f, NavMesh::AllAreas, false},
        {"above the ramp: along its normal",
         {9, 2.5f, 6},
         1,
         NavMesh::AllAreas,
         true,
         {9, 2.1f, 6.2f},
         0.5f * slope,
         {0, slope, -std::sqrt(0.2f)},
         AREA_0},
        {"on the island, its area outside the mask", {21, 0, 1}, 1, AREA_0, false},
        {"on the island, its area inside the mask",
         {21, 0, 1},
         1,
         NavMesh::AllAreas,
         true,
         {21, 0, 1},
         0,
         {0, 1, 0},
         1 << 1},
    };
    for (const Row& row : rows) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(row.source, hit, row.maxDistance, row.areaMask), row.found) << row.what;
        EXPECT_EQ(hit.hit, row.found) << row.what;
        if (!row.found) {
            // A miss overwrites the hit with infinity, so a caller that ignores the result does
            // not get a plausible point.
            EXPECT_TRUE(std::isinf(hit.position.x) && std::isinf(hit.distance)) << row.what;
            continue;
        }
        EXPECT_TRUE(Near(hit.position, row.position)) << row.what;
        EXPECT_NEAR(hit.distance, row.distance, 1e-4f) << row.what;
        EXPECT_TRUE(Near(hit.normal, row.normal)) << row.what;
        // This is the bit of the area that was hit, not the mask passed in.
        EXPECT_EQ(hit.mask, row.mask) << row.what;
    }
}

TEST_F(NavMeshTest, FindClosestEdgeFindsTheBorderNotThePortals) {
    struct Row {
        const char* what;
        Vector3 source;
        int areaMask;
        bool found;
        Vector3 position{0.0f};
        float distance = 0.0f;
        Vector3 normal{0.0f};
    };
    // At (1, 0, 1.8) the portal to the arm is 0.2 away, but the agent can cross it, so the outer
    // side at distance 1 is the answer; the inner corner (2, 0, 2) is slightly farther, at 1.02.
    // Normals point from the border into the mesh. Above the island the height of 0.4 is dropped
    // first, which leaves 0.5 rather than 0.64.
    const std::vector<Row> rows = {
        {"in the arm, near its outer side", {0.5f, 0, 5}, NavMesh::AllAreas, true, {0, 0, 5}, 0.5f, {1, 0, 0}},
        {"in the bottom, beside its portal to the arm",
         {1, 0, 1.8f},
         NavMesh::AllAreas,
         true,
         {0, 0, 1.8f},
         1,
         {1, 0, 0}},
        {"above the island: measured from its point on the mesh",
         {21, 0.4f, 0.5f},
         NavMesh::AllAreas,
         true,
         {21, 0, 0},
         0.5f,
         {0, 0, 1}},
        {"in the gap", {5, 0, 5}, NavMesh::AllAreas, false},
        {"on the island, its area outside the mask", {21, 0, 1}, AREA_0, false},
    };
    for (const Row& row : rows) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::FindClosestEdge(row.source, hit, row.areaMask), row.found) << row.what;
        EXPECT_EQ(hit.hit, row.found) << row.what;
        if (!row.found) continue;
        EXPECT_TRUE(Near(hit.position, row.position)) << row.what;
        EXPECT_NEAR(hit.distance, row.distance, 1e-4f) << row.what;
        EXPECT_TRUE(Near(hit.normal, row.normal)) << row.what;
    }
}

TEST_F(NavMeshTest, DataThatMakesNoMeshIsRefusedAndTheMeshInPlaceStays) {
    const auto withPolygons = [](std::vector<NavMeshPolygon> polygons) {
        return NavMeshData{.name = "bad", .polygons = std::move(polygons)};
    };
    struct Row {
        NavMeshData data;
        // A part of the message expected in the log, so the rest of the wording may change without
        // breaking the row.
        const char* problem;
    };
    // Each row breaks one rule. Area 32 is the first without a bit in a 32-bit mask. In the last
    // row two squares already meet along the edge from (0, 0, 0) to (1, 0, 0), and the triangle
    // would be a third polygon on it.
    const std::vector<Row> rows = {
        {withPolygons({}), "it has no polygons"},
        {withPolygons({{{{0, 0, 0}, {1, 0, 0}}}}), "polygon 0 has 2 vertices"},
        {withPolygons({zrtest::Square(0, 0, 1), {{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}}}}),
         "polygon 1 is not convex"},
        {withPolygons({{{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}}}}), "polygon 0 has vertices 1 and 2 in one place"},
        {withPolygons({{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}}), "covers no ground"},
        {withPolygons({{{{0, 0, 0}, {1, NaN, 0}, {0, 0, 1}}}}), "not a finite number"},
        {withPolygons({zrtest::Square(0, 0, 1, 32)}), "has area 32"},
        {withPolygons({zrtest::Square(0, 0, 1), zrtest::Square(0, 0, 1)}), "overlap"},
        {withPolygons({zrtest::Square(0, 0, 1), zrtest::Square(0, -1, 1), {{{0, 0, 0}, {1, 0, 0}, {0.5f, 1, -0.5f}}}}),
         "share one edge"},
    };
    for (const Row& row : rows) {
        // Without this, a message from an earlier row could satisfy the check.
        m_log.Clear();
        EXPECT_FALSE(NavMesh::SetData(row.data)) << row.problem;
        EXPECT_TRUE(m_log.Contains(row.problem)) << row.problem;
        NavMeshHit hit;
        // The point lies in the U's left arm and none of the refused meshes reaches z 9, so
        // finding it shows that the U is still in place.
        EXPECT_TRUE(NavMesh::SamplePosition({1, 0, 9}, hit, 0.1f, NavMesh::AllAreas)) << row.problem;
    }
}

TEST_F(NavMeshTest, WithoutAMeshEveryQueryAnswersFalse) {
    NavMesh::RemoveAllNavMeshData();
    NavMeshHit hit;
    NavMeshPath path;
    // With the U in place this point would be found, so the answer depends on the removal alone.
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 9}, hit, 10, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::FindClosestEdge({1, 0, 9}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 9}, {1, 0, 8}, NavMesh::AllAreas, path));
    // Having no mesh is an ordinary state, not a misuse, so the queries stay quiet.
    EXPECT_EQ(m_log.Count(LogType::Error), 0);
}

TEST_F(NavMeshTest, MeshLoadsFromARecordFile) {
    // Declared first so that the folder lasts until the end of the test.
    const zrtest::TempAssetsFolder assets;
    assets.Write("Maps/Crossing.json", R"({"polygons": [
        {"vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 4, "y": 0, "z": 0}, {"x": 4, "y": 0, "z": 4}, {"x": 0, "y": 0, "z": 4}]},
        {"vertices": [{"x": 4, "y": 0, "z": 0}, {"x": 8, "y": 1, "z": 0}, {"x": 8, "y": 1, "z": 4}, {"x": 4, "y": 0, "z": 4}],
         "area": 3}]})");
    const auto data = Resources::Load<NavMeshData>("Maps/Crossing");
    ASSERT_NE(data, nullptr);
    // The record holds no name, so it is taken from the file, without folder or extension.
    EXPECT_EQ(data->name, "Crossing");
    ASSERT_TRUE(NavMesh::SetData(*data));
    NavMeshPath path;
    // The second polygon rises 1 over 4 units, so x 7 lies at y 0.75. A complete path needs the
    // polygons joined along x 4, where both list the same two points.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {7, 0.75f, 3}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), Status::PathComplete) << "the two polygons are joined";
    NavMeshHit hit;
    // The slope is at y 0.5 below this point, about 1.46 away along its normal and within the
    // reach of 2; the level polygon is 2.83 away. The hit therefore carries area 3.
    ASSERT_TRUE(NavMesh::SamplePosition({6, 2, 2}, hit, 2, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
}

}  // namespace
