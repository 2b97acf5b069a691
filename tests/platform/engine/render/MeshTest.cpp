// A mesh keeps only data that fits its vertices, rebuilds normals from its triangles, and stops
// taking data once it is no longer readable.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/render/Mesh.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

// Two triangles of a unit square on the x-z plane, wound to face up (+y) with the left-hand rule.
Mesh Square() {
    Mesh mesh("Square");
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

struct RefusedCase {
    const char* name;
    std::function<void(Mesh&)> change;
};

class MeshRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(MeshRefusalTest, DataThatDoesNotFitIsLoggedAndLeavesTheMeshAsItWas) {
    zrtest::LogCapture log;
    Mesh mesh = Square();
    mesh.SetNormals(std::vector<Vector3>(4, {0, 1, 0}));
    GetParam().change(mesh);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.normals().size(), 4u);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MeshRefusalTest,
    ::testing::Values(RefusedCase{"FewerVerticesThanTheTrianglesUse",
                                  [](Mesh& m) {
                                      m.SetVertices({{0, 0, 0}, {1, 0, 0}});
                                  }},
                      RefusedCase{"NormalsOfAnotherCount",
                                  [](Mesh& m) {
                                      m.SetNormals({{0, 1, 0}});
                                  }},
                      RefusedCase{"CoordinatesOfAnotherCount", [](Mesh& m) { m.SetUVs(3, std::vector<Vector3>(3)); }},
                      RefusedCase{"AChannelPastTheLast", [](Mesh& m) { m.SetUVs(8, std::vector<Vector2>(4)); }},
                      RefusedCase{"PartOfATriangle",
                                  [](Mesh& m) {
                                      m.SetTriangles({0, 1});
                                  }},
                      RefusedCase{"AnIndexPastTheVertices",
                                  [](Mesh& m) {
                                      m.SetTriangles({0, 1, 4});
                                  }},
                      RefusedCase{"ANegativeSubmesh",
                                  [](Mesh& m) {
                                      m.SetTriangles({0, 1, 2}, -1);
                                  }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(MeshTest, AMeshNoLongerReadableReadsEmptyAndRefusesWrites) {
    zrtest::LogCapture log;
    Mesh mesh = Square();
    mesh.UploadMeshData(true);
    mesh.UploadMeshData(false);  // it never becomes readable again
    EXPECT_FALSE(mesh.isReadable());
    EXPECT_TRUE(mesh.vertices().empty());
    mesh.SetNormals(std::vector<Vector3>(4, {0, 1, 0}));
    mesh.RecalculateNormals();
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(mesh.vertexCount(), 4) << "the data stays on the device";
}

TEST(MeshTest, RecalculatedNormalsWeighTheFacesOfEachVertexByArea) {
    Mesh mesh("Corner");
    // A large triangle facing up and a small one facing -z share vertex 0.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 3, 4});
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 5u);
    EXPECT_TRUE(zrtest::Near(mesh.normals()[1], {0, 1, 0}));
    EXPECT_TRUE(zrtest::Near(mesh.normals()[3], {0, 0, -1}));
    // Area 2 up against area 0.5 towards -z.
    EXPECT_TRUE(zrtest::Near(mesh.normals()[0], glm::normalize(Vector3(0, 4, -1)), 1e-5f));
}

TEST(MeshTest, CoordinatesKeepTheirComponentCountAndBoundsFollowTheVertices) {
    Mesh mesh = Square();
    mesh.SetUVs(3, std::vector<Vector3>(4, {1, 2, 3}));
    EXPECT_EQ(mesh.GetUVDimension(3), 3);
    EXPECT_TRUE(zrtest::Near(mesh.GetUVs(3)[2], {1, 2, 3, 0}));
    EXPECT_EQ(mesh.GetUVDimension(0), 0);
    EXPECT_TRUE(zrtest::Near(mesh.bounds().center, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(zrtest::Near(mesh.bounds().size(), {1, 0, 1}));

    // New vertices of another count drop what no longer fits them.
    mesh.SetTriangles({}, 0);
    mesh.SetVertices({{0, 0, 0}, {4, 4, 4}});
    EXPECT_EQ(mesh.GetUVDimension(3), 0);
    EXPECT_TRUE(zrtest::Near(mesh.bounds().size(), {4, 4, 4}));
}

}  // namespace
}  // namespace engine
