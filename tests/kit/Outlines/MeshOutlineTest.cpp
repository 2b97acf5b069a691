// The mesh outline: normals smoothed once per mesh into channel 3, one pair of shared materials
// per mode, and the fill and mask draws recorded for each renderer of the tree.

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "kit/Outlines/GameCore/MeshOutline.h"
#include "kit/Outlines/MeshOutline.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetsFolder.h"
#include "tests/support/VectorNear.h"

namespace {
using engine::Color;
using engine::DrawCall;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using Mode = ZRGameplay::MeshOutlineBase::Mode;

// Taken from the class, so the tests follow if the outline normals move to another channel.
constexpr int kChannel = ZRGameplay::MeshOutlineBase::OUTLINE_NORMALS_CHANNEL;

// A quad in two submeshes of one triangle each, facing up.
std::shared_ptr<Mesh> MakeMesh(const std::string& name, int subMeshes = 1) {
    // The winding matters for the recalculation test: from vertex 0 the edges (0, 0, 1) and (1, 0,
    // 1) have the cross product (0, 1, 0), so recalculated normals point up.
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, {0, 1, 0}));
    mesh->SetTriangles({0, 1, 2}, 0);
    // Without the second submesh vertex 3 belongs to no triangle, but the mesh has four vertices
    // either way, so the per-vertex lists always hold four entries.
    if (subMeshes > 1) mesh->SetTriangles({0, 2, 3}, 1);
    return mesh;
}

GameObject* AddMeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    // The drawing test looks for the name Body afterwards, to show that the outline did not
    // replace the renderer's own material.
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Body"));
    return object;
}

// Makes a mesh of its own for each skin, so outline normals written for one cannot show up on
// another.
engine::SkinnedMeshRenderer* AddSkinnedObject(const std::string& name, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    auto* skin = object->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(MakeMesh(name + " skin"));
    return skin;
}

// Lists the meshes in drawing order and folds neighbouring calls for the same mesh into one entry,
// since a renderer's fill and mask follow each other: A, A, B, B gives A, B. Neighbouring
// renderers that share a mesh would fold together too, so callers need distinct meshes. The
// pointers do not keep the meshes alive.
std::vector<const Mesh*> DrawnMeshes() {
    std::vector<const Mesh*> meshes;
    for (const DrawCall& call : engine::Graphics::drawCalls())
        if (meshes.empty() || meshes.back() != call.mesh.get()) meshes.push_back(call.mesh.get());
    return meshes;
}

void WriteMaterials(const zrtest::TempAssetsFolder& assets) {
    // The two stencil values differ, so the _Stencil of a drawn material tells which resource it
    // was copied from.
    assets.Write("MeshOutline/Materials/OutlineMask.json", R"({"m_floats": [{"name": "_Stencil", "value": 1}]})");
    assets.Write("MeshOutline/Materials/OutlineFill.json", R"({"m_floats": [{"name": "_Stencil", "value": 2}]})");
}

// --- smoothing ---------------------------------------------------------------------------------

struct SmoothCase {
    // Also becomes the suffix of the generated test's name, where GoogleTest accepts only letters,
    // digits and underscores and requires each name to be unique.
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector3> smoothed;
};

class SmoothNormalsTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothNormalsTest, VerticesAtOnePositionShareTheirNormalisedSum) {
    Mesh mesh("Case");
    mesh.SetVertices(GetParam().vertices);
    mesh.SetNormals(GetParam().normals);
    const auto smoothed = ZRGameplay::MeshOutline::SmoothNormals(mesh);
    // Stops on a wrong length, before the loop indexes the expected list with it.
    ASSERT_EQ(smoothed.size(), GetParam().smoothed.size());
    for (std::size_t i = 0; i < smoothed.size(); ++i)
        EXPECT_TRUE(zrtest::Near(smoothed[i], GetParam().smoothed[i], 1e-5f)) << "vertex " << i;
}

// One divided by the square root of two: (1, 0, 0) + (0, 1, 0) = (1, 1, 0) has length 1.414, so
// normalising leaves 0.7071 in each of the two components.
constexpr float kHalf = 0.70710678f;

// A vertex alone at its position keeps its normal as given, so (0, 0, 2) is not brought to length
// 1. Normals that cancel sum to zero and must come out as zero, not as the NaN a division by their
// length would give. Zero and minus zero compare equal although their bits differ, so grouping
// positions by raw bits would split the fourth case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothNormalsTest,
    ::testing::Values(SmoothCase{"DistinctPositionsKeepTheirNormals",
                                 {{0, 0, 0}, {1, 0, 0}},
                                 {{0, 1, 0}, {0, 0, 2}},
                                 {{0, 1, 0}, {0, 0, 2}}},
                      SmoothCase{"ASharedPositionAverages",
                                 {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
                                 {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{kHalf, kHalf, 0}, {0, 0, 1}, {kHalf, kHalf, 0}}},
                      SmoothCase{"NormalsThatCancelGiveZero",
                                 {{2, 2, 2}, {2, 2, 2}},
                                 {{0, 1, 0}, {0, -1, 0}},
                                 {{0, 0, 0}, {0, 0, 0}}},
                      SmoothCase{"ZeroAndMinusZeroAreOnePosition",
                                 {{0, 0, 0}, {-0.0f, 0, 0}},
                                 {{1, 0, 0}, {0, 0, 1}},
                                 {{kHalf, 0, kHalf}, {kHalf, 0, kHalf}}},
                      SmoothCase{"NoNormalsGiveZeros", {{0, 0, 0}, {0, 0, 0}}, {}, {{0, 0, 0}, {0, 0, 0}}}),
    [](const ::testing::TestParamInfo<SmoothCase>& info) { return std::string(info.param.name); });

// --- drawing -----------------------------------------------------------------------------------

class MeshOutlineTest : public zrtest::EngineTest {
protected:
    // Writes the material files before any outline exists, since the component loads them as
    // resources when it comes to draw.
    void SetUp() override {
        EngineTest::SetUp();
        WriteMaterials(m_assets);
    }

    zrtest::TempAssetsFolder m_assets;
};

TEST_F(MeshOutlineTest, EachSubmeshIsDrawnWithTheFillThenTheMaskAndTheRenderersKeepTheirMaterials) {
    const auto body = MakeMesh("Body", 2);
    const auto wheel = MakeMesh("Wheel");
    GameObject* car = AddMeshObject("Car", body);
    // Only the car leaves layer 0. Calls 0 and 4 below then show that each draw takes the layer of
    // its own object, not that of the object with the outline.
    car->SetLayer(9);
    car->transform()->SetPosition({1, 2, 3});
    AddMeshObject("Wheel", wheel, car->transform())->transform()->SetLocalPosition({0, 0, 1});
    auto* outline = car->AddComponent<ZRGameplay::MeshOutline>();
    outline->SetOutlineColor(Color::red());
    outline->SetOutlineWidth(4.0f);
    RunFrames(1);

    struct Expected {
        const Mesh* mesh;
        const char* material;
        int subMesh;
    };
    // The order goes renderer by renderer, and within one the fill covers all submeshes before the
    // mask starts. The car gives 2 × 2 calls and the wheel 1 × 2, six in all.
    const std::vector<Expected> expected = {
        {body.get(), "OutlineFill_OutlineAll", 0},  {body.get(), "OutlineFill_OutlineAll", 1},
        {body.get(), "OutlineMask_OutlineAll", 0},  {body.get(), "OutlineMask_OutlineAll", 1},
        {wheel.get(), "OutlineFill_OutlineAll", 0}, {wheel.get(), "OutlineMask_OutlineAll", 0},
    };
    const auto calls = engine::Graphics::drawCalls();
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const DrawCall& call = calls[i];
        EXPECT_EQ(call.mesh.get(), expected[i].mesh) << i;
        EXPECT_EQ(call.material->name, expected[i].material) << i;
        EXPECT_EQ(call.subMeshIndex, expected[i].subMesh) << i;
        EXPECT_EQ(call.camera, nullptr) << "every camera";
        // Only the fill carries the colour and width set on the component; the mask is drawn with
        // a clear colour and a width of 0.
        const bool fill = call.material->name.starts_with("OutlineFill");
        EXPECT_EQ(call.properties.GetColor("_OutlineColor"), fill ? Color::red() : Color::clear()) << i;
        EXPECT_EQ(call.properties.GetFloat("_OutlineWidth"), fill ? 4.0f : 0.0f) << i;
    }
    EXPECT_EQ(calls[0].matrix, car->transform()->localToWorldMatrix());
    EXPECT_EQ(calls[0].layer, 9);
    EXPECT_EQ(calls[4].layer, 0);
    EXPECT_EQ(car->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name, "Body");
}

// What one mode is expected to put into the _ZTest of its two materials, and the outline width its
// fill draw receives.
struct ModeCase {
    Mode mode;
    const char* name;
    float maskZTest;
    float fillZTest;
    float width;
};

TEST_F(MeshOutlineTest, EachModeDrawsItsSharedPairOfMaterialsAtTheNextFrame) {
    // Both components are given a width of 3 below. SilhouetteOnly is the one mode that does not
    // pass it on and draws its fill at 0.
    const std::vector<ModeCase> modes = {
        {Mode::OutlineAll, "OutlineAll", 8, 8, 3},
        {Mode::OutlineVisible, "OutlineVisible", 8, 4, 3},
        {Mode::OutlineHidden, "OutlineHidden", 8, 5, 3},
        {Mode::OutlineAndSilhouette, "OutlineAndSilhouette", 4, 8, 3},
        {Mode::SilhouetteOnly, "SilhouetteOnly", 4, 5, 0},
    };
    auto* first = AddMeshObject("First", MakeMesh("First"))->AddComponent<ZRGameplay::MeshOutline>();
    auto* second = AddMeshObject("Second", MakeMesh("Second"))->AddComponent<ZRGameplay::MeshOutline>();
    first->SetOutlineWidth(3.0f);
    second->SetOutlineWidth(3.0f);
    // The same two components go through all the modes, so the later rows also prove that a change
    // is picked up by an outline that has already drawn.
    for (const ModeCase& row : modes) {
        first->SetOutlineMode(row.mode);
        second->SetOutlineMode(row.mode);
        RunFrames(1);
        const auto calls = engine::Graphics::drawCalls();
        // Two components with one submesh each give 2 × 2 calls: 0 and 1 belong to the first
        // component, 2 and 3 to the second.
        ASSERT_EQ(calls.size(), 4u);
        const auto& fill = calls[0];
        const auto& mask = calls[1];
        EXPECT_EQ(fill.material->name, std::string("OutlineFill_") + row.name);
        EXPECT_EQ(mask.material->name, std::string("OutlineMask_") + row.name);
        EXPECT_EQ(fill.material->GetFloat("_ZTest"), row.fillZTest) << row.name;
        EXPECT_EQ(mask.material->GetFloat("_ZTest"), row.maskZTest) << row.name;
        EXPECT_EQ(fill.material->GetFloat("_Stencil"), 2.0f) << "a copy of the resource";
        EXPECT_EQ(fill.properties.GetFloat("_OutlineWidth"), row.width) << row.name;
        EXPECT_EQ(calls[2].material, fill.material) << "one pair per mode for every component";
        EXPECT_EQ(calls[3].material, mask.material);
    }
    // The depth test values belong to the copies made for each mode. Written into the loaded
    // resource, they would be shared by all modes and overwrite one another.
    EXPECT_FALSE(engine::Resources::Load<engine::Material>("MeshOutline/Materials/OutlineFill")->HasFloat("_ZTest"));
}

TEST_F(MeshOutlineTest, OutlineNormalsAreWrittenOncePerMeshAndZeroForSkinnedMeshes) {
    const auto shared = MakeMesh("Shared");
    shared->SetNormals({{1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});  // not what the triangles give
    const auto fresh = MakeMesh("Fresh");
    fresh->SetNormals(std::vector<Vector3>(4, {1, 0, 0}));

    AddMeshObject("First", shared)->AddComponent<ZRGameplay::MeshOutline>();
    RunFrames(1);
    ASSERT_EQ(shared->GetUVDimension(kChannel), 3);
    // Vertex 0 is the only one at its position, so smoothing keeps its (1, 0, 0).
    EXPECT_TRUE(zrtest::Near(shared->GetUVs(kChannel)[0], {1, 0, 0, 0}));

    // The second asks for recalculated normals: only the mesh it is first to smooth gets them.
    GameObject* second = AddMeshObject("Second", shared);
    AddMeshObject("Child", fresh, second->transform());
    engine::SkinnedMeshRenderer* skin = AddSkinnedObject("Character", second->transform());
    second->AddComponent<ZRGameplay::MeshOutline>()->SetRecalculateNormals(true);
    RunFrames(1);
    // The first outline has already smoothed this mesh, so the flag on the second has no effect on
    // it; recalculated, the normal would read (0, 1, 0).
    EXPECT_TRUE(zrtest::Near(shared->normals()[0], {1, 0, 0}));
    // Fresh started with (1, 0, 0), so the upward normal can only come from its triangle, and
    // channel 3 is filled from the recalculated value.
    EXPECT_TRUE(zrtest::Near(fresh->normals()[0], {0, 1, 0}));
    EXPECT_TRUE(zrtest::Near(fresh->GetUVs(kChannel)[0], {0, 1, 0, 0}));
    // A skinned mesh gets a channel of two components, all zero, where a plain mesh gets three
    // that hold the smoothed normal.
    EXPECT_EQ(skin->sharedMesh()->GetUVDimension(kChannel), 2);
    EXPECT_EQ(skin->sharedMesh()->GetUVs(kChannel), std::vector<engine::Vector4>(4, engine::Vector4(0.0f)));
}

TEST_F(MeshOutlineTest, SkinnedRenderersReuseThePooledBakedMeshesEveryFrame) {
    GameObject* crowd = GameObject::Create("Crowd");
    // Three skins stay at the origin and a fourth is moved and stretched, so the pool needs four
    // meshes, numbered in the order the skins are drawn.
    for (const char* name : {"A", "B", "C"}) AddSkinnedObject(name, crowd->transform());
    engine::Transform* scaled = AddSkinnedObject("Tall", crowd->transform())->transform();
    scaled->SetLocalPosition({5, 0, 0});
    scaled->SetLocalScale({2, 1, 1});
    crowd->AddComponent<ZRGameplay::MeshOutline>();
    RunFrames(1);

    const auto pooled = DrawnMeshes();
    ASSERT_EQ(pooled.size(), 4u);
    for (std::size_t i = 0; i < pooled.size(); ++i)
        EXPECT_EQ(pooled[i]->name(), "MeshOutline Baked Mesh " + std::to_string(i));
    // The baked pose holds the scale already, so it is not drawn scaled again.
    EXPECT_TRUE(zrtest::Near(pooled[3]->vertices()[2], {2, 0, 1}));
    // Each skin takes two calls, so the fourth one starts at index 3 × 2 = 6. Its matrix holds the
    // move to x = 5 but no scale: the baked vertex already reads x = 2 instead of 1, and scaling
    // again would draw it at 4.
    EXPECT_EQ(engine::Graphics::drawCalls()[6].matrix, glm::translate(engine::Matrix4x4(1.0f), Vector3(5, 0, 0)));

    RunFrames(1);
    // Compares pointers, so equality means that the very same mesh objects were used again and in
    // the same order, not merely equal ones.
    EXPECT_EQ(DrawnMeshes(), pooled);
}

TEST_F(MeshOutlineTest, ADestroyedRendererStopsThatFramesDrawingAndTheNextFrameCollectsAgain) {
    GameObject* car = AddMeshObject("Car", MakeMesh("Body"));
    GameObject* door = AddMeshObject("Door", MakeMesh("Door"), car->transform());
    AddMeshObject("Roof", MakeMesh("Roof"), car->transform());
    auto* outline = car->AddComponent<ZRGameplay::MeshOutline>();
    RunFrames(1);
    EXPECT_EQ(engine::Graphics::drawCalls().size(), 6u);

    // Destroys the door at once, so the next frame meets a dead entry in the list the outline
    // collected earlier.
    engine::Object::DestroyImmediate(door);
    RunFrames(1);
    // The car stands before the door in the list and is drawn, 2 calls; the roof behind it is left
    // out for this frame. The outline also gives up its initialised state, which lets the
    // following frame collect car and roof again for 2 × 2 calls.
    EXPECT_EQ(engine::Graphics::drawCalls().size(), 2u) << "the entries before the destroyed one";
    EXPECT_FALSE(outline->IsInitialised());
    RunFrames(1);
    EXPECT_EQ(engine::Graphics::drawCalls().size(), 4u);
    EXPECT_TRUE(outline->IsInitialised());
}

TEST_F(MeshOutlineTest, TheRenderStepVariantOutlinesOnlyVisibleRenderersForEachCameraWhereTheOtherOutlinesAll) {
    auto* front = GameObject::Create("Near Camera")->AddComponent<engine::Camera>();
    front->transform()->SetPosition({0, 0, -10});
    auto* overlay = GameObject::Create("Overlay Camera")->AddComponent<engine::Camera>();
    overlay->transform()->SetPosition({0, 0, -10});
    // The higher depth puts this camera second in the expected order.
    overlay->SetDepth(1.0f);

    // The same tree twice: a renderer in view, a disabled one, one behind the cameras, a skin.
    const auto build = [](const std::string& root) {
        GameObject* object = GameObject::Create(root);
        AddMeshObject(root + " seen", MakeMesh("Seen"), object->transform());
        AddMeshObject(root + " off", MakeMesh("Off"), object->transform())
            ->GetComponent<engine::MeshRenderer>()
            ->SetEnabled(false);
        AddMeshObject(root + " behind", MakeMesh("Behind"), object->transform())
            ->transform()
            ->SetLocalPosition({0, 0, -50});
        AddSkinnedObject(root + " skin", object->transform());
        return object;
    };
    auto* stepOutline = build("Step")->AddComponent<ZRGameCore::MeshOutline>();
    // This outline has its list filled by an explicit call, made once the tree is complete. The
    // other one below needs no such call and collects its renderers itself.
    stepOutline->PopulateRendererList();
    // Built second but drawn first, so the order checked below comes from the phases of the frame
    // and not from the order of creation.
    build("Late")->AddComponent<ZRGameplay::MeshOutline>();
    RunFrames(1);

    // Labels a call with its camera, or with the bare mesh name when it is meant for every camera,
    // so one list checks order, mesh and camera together.
    std::vector<std::string> drawn;
    for (const DrawCall& call : engine::Graphics::drawCalls())
        drawn.push_back(call.mesh->name() + (call.camera ? " @" + call.camera->name() : std::string()));
    // LateUpdate draws first; the render step after it, per camera.
    const std::vector<std::string> expected = {
        "Seen",
        "Seen",
        "Off",
        "Off",
        "Behind",
        "Behind",
        "MeshOutline Baked Mesh 0",
        "MeshOutline Baked Mesh 0",
        "Seen @Near Camera",
        "Seen @Near Camera",
        "Seen @Overlay Camera",
        "Seen @Overlay Camera",
        "MeshOutline Baked Mesh 0 @Near Camera",
        "MeshOutline Baked Mesh 0 @Near Camera",
        "MeshOutline Baked Mesh 0 @Overlay Camera",
        "MeshOutline Baked Mesh 0 @Overlay Camera",
    };
    // The first eight calls are four renderers × 2 draws, disabled and out of view included. The
    // last eight are the two visible renderers × 2 cameras × 2 draws, with both draws for one
    // camera done before the next camera.
    EXPECT_EQ(drawn, expected);
    RunFrames(1);
    // Index 6 is the first draw of the fourth renderer, the skin, after three renderers with two
    // calls each. Number 0 again means that the pool did not grow in the second frame.
    EXPECT_EQ(engine::Graphics::drawCalls()[6].mesh->name(), "MeshOutline Baked Mesh 0")
        << "its pool starts again each frame";
}

using MeshOutlineMaterialsTest = zrtest::EngineTest;

// Uses the plain engine fixture, because MeshOutlineTest would already have written the materials
// that must be absent at first.
TEST_F(MeshOutlineMaterialsTest, WithoutTheMaterialResourcesNothingIsDrawnAndEachFrameTriesAgain) {
    const zrtest::TempAssetsFolder assets;
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 0, -10});
    AddMeshObject("Late", MakeMesh("Late"))->AddComponent<ZRGameplay::MeshOutline>();
    AddMeshObject("Step", MakeMesh("Step"))->AddComponent<ZRGameCore::MeshOutline>()->PopulateRendererList();
    // Two frames, so that the count below can tell one error per frame from a single error in
    // total. The LateUpdate outline adds none of its own.
    RunFrames(2);
    EXPECT_TRUE(engine::Graphics::drawCalls().empty());
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 2) << "the render-step variant, once a frame";
    EXPECT_TRUE(m_log.Contains("Shaders were not found in the resources path MeshOutline/Materials/"));

    WriteMaterials(assets);
    // A failed load is not remembered as final: the same components draw as soon as the files
    // exist. Two components × 2 draws, with a single camera for the render step, give 4 calls.
    RunFrames(1);
    EXPECT_EQ(engine::Graphics::drawCalls().size(), 4u);
}

}  // namespace
