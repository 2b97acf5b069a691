// What a renderer answers without drawing: its materials, shared or its own, and whether a
// camera sees it.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

// Builds small scenes of unit cubes and cameras, then asks renderers about materials, visibility,
// bounds, baked vertices and bones without rendering a frame. AddMeshAt and AddCamera each create
// a fresh object, so a test moves or disables one without touching another. The expected numbers
// all come from the cube of side 1 centred on its origin that Cube returns.
class RendererTest : public zrtest::EngineTest {
protected:
    static std::shared_ptr<Mesh> Cube() {
        auto mesh = std::make_shared<Mesh>("Cube");
        std::vector<Vector3> corners;
        // Bit 0 of the index picks the side in x, bit 1 in y and bit 2 in z. Corner 7 has all
        // three bits set and is (0.5, 0.5, 0.5), the vertex the baking test looks at.
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back({(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f});
        mesh->SetVertices(std::move(corners));
        return mesh;
    }

    static MeshRenderer* AddMeshAt(const Vector3& position) {
        GameObject* object = GameObject::Create("Box");
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(Cube());
        return object->AddComponent<MeshRenderer>();
    }

    static Camera* AddCamera(const Vector3& position, float yawDegrees) {
        GameObject* object = GameObject::Create("Camera");
        object->transform()->SetPositionAndRotation(position, QuaternionMath::Euler(0, yawDegrees, 0));
        return object->AddComponent<Camera>();
    }
};

TEST_F(RendererTest, MaterialsAreSharedUntilTheRendererAsksForItsOwn) {
    auto paint = std::make_shared<Material>("Paint");
    MeshRenderer* first = AddMeshAt({});
    MeshRenderer* second = AddMeshAt({});
    // The second slot is null on purpose: making own copies must keep the empty slot in its place.
    first->SetSharedMaterials({paint, nullptr});
    second->SetSharedMaterial(paint);

    // The first call to material() makes the copy, so the colour set next lands on that copy and
    // neither on paint nor on the second renderer.
    const std::shared_ptr<Material> own = first->material();
    own->SetColor(Color::red());
    EXPECT_NE(own, paint);
    EXPECT_EQ(own->name, "Paint (Instance)");
    EXPECT_EQ(first->material(), own) << "copied once";
    EXPECT_EQ(first->materials()[1], nullptr);
    EXPECT_EQ(paint->color(), Color::clear()) << "the shared material is untouched";
    EXPECT_EQ(second->sharedMaterial(), paint);

    // Assigning a shared material drops the earlier copy, so the next material() call has to make
    // a new one.
    first->SetSharedMaterial(paint);
    EXPECT_EQ(first->sharedMaterial(), paint);
    EXPECT_NE(first->material(), paint) << "a material assigned again is copied again";
}

TEST_F(RendererTest, ABoxIsVisibleWhenSomeCameraHasItInViewOnALayerItSees) {
    AddCamera({0, 0, 0}, 0.0f);                      // looks along +z
    Camera* sideways = AddCamera({0, 0, 0}, 90.0f);  // looks along +x
    MeshRenderer* ahead = AddMeshAt({0, 0, 10});
    MeshRenderer* right = AddMeshAt({10, 0, 0});
    MeshRenderer* behind = AddMeshAt({0, 0, -10});
    // The cube reaches 0.5 to each side, so it spans z from 999.9 to 1000.9: its centre is beyond
    // the plane, but its near face is still in view. A test of the centre alone would miss it.
    MeshRenderer* edge = AddMeshAt({0, 0, 1000.4f});  // straddles the far plane

    EXPECT_TRUE(ahead->isVisible());
    EXPECT_TRUE(right->isVisible()) << "seen by the second camera, whose planes are its own";
    EXPECT_FALSE(behind->isVisible());
    EXPECT_TRUE(edge->isVisible());

    // The mask clears bit 8 and keeps every other layer. The box on the right is in view of this
    // camera alone, so moving it to layer 8 hides it altogether.
    sideways->SetCullingMask(~(1 << 8));
    right->gameObject()->SetLayer(8);
    EXPECT_FALSE(right->isVisible());
    ahead->SetEnabled(false);
    EXPECT_FALSE(ahead->isVisible());
}

TEST_F(RendererTest, BoundsFollowTheObjectsTransform) {
    MeshRenderer* box = AddMeshAt({1, 2, 3});
    box->transform()->SetLocalScale({2, 2, 2});
    box->transform()->SetRotation(QuaternionMath::Euler(0, 45, 0));
    EXPECT_TRUE(zrtest::Near(box->bounds().center, {1, 2, 3}));
    // Scaled to side 2 and turned 45 degrees about y, the box covers 2 * cos 45 + 2 * sin 45 =
    // 2.8284 in x and z, while its height stays 2. The bounds are the axis-aligned box around the
    // turned cube.
    EXPECT_TRUE(zrtest::Near(box->bounds().size(), {2.8284f, 2, 2.8284f}, 1e-3f));

    // With no mesh to measure, the bounds have no size.
    auto* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_TRUE(zrtest::Near(bare->bounds().size(), {0, 0, 0}));
}

TEST_F(RendererTest, ASkinnedRendererBakesItsMeshScaledByItsObject) {
    GameObject* character = GameObject::Create("Character");
    character->transform()->SetLocalScale({2, 3, 4});
    auto* skin = character->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(Cube());

    Mesh baked("Pose");
    skin->BakeMesh(baked);
    EXPECT_EQ(baked.name(), "Pose");
    ASSERT_EQ(baked.vertexCount(), 8);
    // Corner 7 times the scale: 0.5 * 2, 0.5 * 3 and 0.5 * 4.
    EXPECT_TRUE(zrtest::Near(baked.vertices()[7], {1, 1.5f, 2}));
    EXPECT_TRUE(zrtest::Near(skin->sharedMesh()->vertices()[7], {0.5f, 0.5f, 0.5f})) << "the shared mesh stays";
}

TEST_F(RendererTest, ASkinnedRendererKeepsItsBoneSlotsAndADestroyedBoneEmptiesItsSlot) {
    auto* skin = GameObject::Create("Character")->AddComponent<SkinnedMeshRenderer>();
    EXPECT_TRUE(skin->bones().empty());
    Transform* hips = GameObject::Create("Hips")->transform();
    GameObject* spine = GameObject::Create("Spine");
    // The null in the middle shows that empty slots are kept, so a bone's index stays the same
    // whatever its neighbours hold.
    skin->SetBones({hips, nullptr, spine->transform()});

    Object::Destroy(spine);
    RunFrames(1);
    // Still three slots: the destroyed bone leaves null at index 2 rather than shortening the
    // list.
    EXPECT_EQ(skin->bones(), (std::vector<Transform*>{hips, nullptr, nullptr}));
}

}  // namespace
}  // namespace engine
