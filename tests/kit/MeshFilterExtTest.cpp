#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kit/MeshFilterExt.h"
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
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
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
        const auto tangents = MeshFilterExt::CalculateTangents(&MakeSquare(mirrored));
        ASSERT_EQ(tangents.size(), 4u);
        // Left-handed: up × +x is -z, so a v running along +z points against it.
        for (const Vector4& tangent : tangents)
            EXPECT_TRUE(zrtest::Near(tangent, Vector4(1, 0, 0, mirrored ? 1.0f : -1.0f), 1e-5f)) << mirrored;
    }
}

TEST_F(MeshFilterExtTest, AMeshWithoutNormalsOrCoordinatesHasNoTangents) {
    engine::MeshFilter& filter = MakeSquare(false);
    filter.sharedMesh()->SetUVs(0, std::vector<Vector2>{});
    EXPECT_TRUE(MeshFilterExt::CalculateTangents(&filter).empty());
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(MeshFilterExt::CalculateTangents(nullptr).empty());
}

}  // namespace
}  // namespace ZRGameplay
