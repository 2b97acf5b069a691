/*
 * Checks the computing of tangents for a filter's mesh and the preparing of a shared mesh under a
 * new name. MakeSquare gives the tests a filter with a known mesh, whose expected tangents can be
 * worked out by hand. The tests then change that mesh, or use a filter without one, and look at
 * the mesh the filter shares afterwards.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Extensions/MeshFilterExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector2;
using engine::Vector4;

class MeshFilterExtTest : public zrtest::EngineTest {
protected:
    // A unit square on the x-z plane facing up, texture u along x; v along +z, or -z when mirrored.
    engine::MeshFilter& MakeSquare(bool mirrored) {
        auto mesh = std::make_shared<engine::Mesh>("Square");
        mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
        // Both triangles wind the same way: for the first, the edges (0,0,1) and (1,0,1) have the
        // cross product (0,1,0), which points up. Reversing the order would turn the normals down
        // and with them the expected tangent sign.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        // Needs the vertices and triangles already set, since normals are worked out from them.
        mesh->RecalculateNormals();
        const float v = mirrored ? -1.0f : 1.0f;
        mesh->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, v}, {1, v}, {1, 0}});
        auto* filter = engine::GameObject::Create("Square")->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(std::move(mesh));
        return *filter;
    }
};

TEST_F(MeshFilterExtTest, TangentsFollowTheTextureAcrossAndTheirSignTheMirroring) {
    for (const bool mirrored : {false, true}) {
        engine::MeshFilter& filter = MakeSquare(mirrored);
        MeshFilterExt::CalculateTangents(&filter);
        const auto& tangents = filter.sharedMesh()->tangents();
        // One tangent for each vertex. The assertion stops the test here, because the loop below
        // would pass without checking anything on an empty list.
        ASSERT_EQ(tangents.size(), 4u);
        // Left-handed: up × +x is -z, so a v running along +z points against it.
        for (const Vector4& tangent : tangents)
            EXPECT_TRUE(zrtest::Near(tangent, Vector4(1, 0, 0, mirrored ? 1.0f : -1.0f), 1e-5f)) << mirrored;
    }
}

TEST_F(MeshFilterExtTest, AMeshWithoutNormalsOrCoordinatesHasNoTangents) {
    engine::MeshFilter& filter = MakeSquare(false);
    // Takes the texture coordinates away but leaves the normals, so the missing coordinates alone
    // prevent the tangents.
    filter.sharedMesh()->SetUVs(0, std::vector<Vector2>{});
    MeshFilterExt::CalculateTangents(&filter);
    EXPECT_TRUE(filter.sharedMesh()->tangents().empty());
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
    MeshFilterExt::CalculateTangents(nullptr);
}

TEST_F(MeshFilterExtTest, PrepareNewSharedClearsTheMeshOrMakesADynamicOne) {
    engine::MeshFilter& filter = MakeSquare(false);
    const auto existing = filter.sharedMesh();
    // The filter's own mesh is emptied and renamed, not replaced, so whoever else shares it sees
    // it change as well.
    EXPECT_EQ(MeshFilterExt::PrepareNewShared(&filter, "Road"), existing);
    EXPECT_EQ(existing->name(), "Road");
    EXPECT_EQ(existing->vertexCount(), 0);
    EXPECT_EQ(existing->subMeshCount(), 0);

    auto* empty = engine::GameObject::Create("Empty")->AddComponent<engine::MeshFilter>();
    const auto made = MeshFilterExt::PrepareNewShared(empty, "Fresh");
    ASSERT_NE(made, nullptr);
    // A filter without a mesh receives the new one, so the answer and the filter's shared mesh are
    // the same object.
    EXPECT_EQ(empty->sharedMesh(), made);
    EXPECT_EQ(made->name(), "Fresh");
    EXPECT_TRUE(made->isDynamic());
    EXPECT_EQ(MeshFilterExt::PrepareNewShared(nullptr, "None"), nullptr);
}

}  // namespace
}  // namespace ZRGameplay
