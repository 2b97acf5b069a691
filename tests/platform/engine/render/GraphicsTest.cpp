// Draw requests are recorded for the frame they were made in, and the render step hands the
// frame's cameras to whoever draws per camera.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/RenderPipelineManager.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Gives each test a material and a mesh of one triangle. That mesh has submesh 0 alone, which the
// refusal test relies on when it asks for submesh 1.
class GraphicsTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        m_mesh->SetTriangles({0, 1, 2});
    }

    std::shared_ptr<Mesh> m_mesh = std::make_shared<Mesh>("Triangle");
    std::shared_ptr<Material> m_material = std::make_shared<Material>("Flat");
};

TEST_F(GraphicsTest, RequestsAreKeptWithTheirValuesForTheFrameTheyWereMadeIn) {
    RunFrames(1);
    MaterialPropertyBlock properties;
    properties.SetFloat("_OutlineWidth", 2.0f);
    Graphics::DrawMesh(m_mesh, Matrix4x4(1.0f), m_material, 5, nullptr, 0, &properties);
    // Changing the block after the request shows that its values were copied: the first call must
    // still read 2. The second request passes no block, so its properties must be empty whatever
    // is set here.
    properties.SetFloat("_OutlineWidth", 3.0f);
    Graphics::DrawMesh(m_mesh, Matrix4x4(2.0f), m_material, 6);

    const auto calls = Graphics::drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].layer, 5);
    EXPECT_EQ(calls[0].properties.GetFloat("_OutlineWidth"), 2.0f) << "taken when the request was made";
    EXPECT_EQ(calls[1].matrix, Matrix4x4(2.0f));
    EXPECT_TRUE(calls[1].properties.isEmpty());

    // Running the next frame is what drops the requests; until then they can be read.
    RunFrames(1);
    EXPECT_TRUE(Graphics::drawCalls().empty());
}

TEST_F(GraphicsTest, ARequestWithoutMeshOrMaterialOrForAMissingSubmeshIsRefused) {
    RunFrames(1);
    // Each request has one fault: no mesh, no material, then a submesh the mesh lacks. Each logs
    // one error and records nothing.
    Graphics::DrawMesh(nullptr, Matrix4x4(1.0f), m_material, 0);
    Graphics::DrawMesh(m_mesh, Matrix4x4(1.0f), nullptr, 0);
    Graphics::DrawMesh(m_mesh, Matrix4x4(1.0f), m_material, 0, nullptr, 1);
    EXPECT_EQ(m_log.Count(LogType::Error), 3);
    EXPECT_TRUE(Graphics::drawCalls().empty());
}

TEST_F(GraphicsTest, AnImageCopyKeepsItsCameraAndTheMaterialsValuesOfThatMomentForItsFrame) {
    auto* camera = GameObject::Create("Main")->AddComponent<Camera>();
    RunFrames(1);
    m_material->SetFloat("_Speed", 0.1f);
    Graphics::Blit(*camera, m_material);
    // The copy still refers to the shared material, which now says 0.5, so the 0.1 expected below
    // can only come from values taken at the time of the call.
    m_material->SetFloat("_Speed", 0.5f);
    Graphics::Blit(*camera, nullptr);
    EXPECT_EQ(m_log.Count(LogType::Error), 1) << "a copy without a material is refused";

    const auto copies = Graphics::imageCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].camera, camera);
    EXPECT_EQ(copies[0].material, m_material);
    EXPECT_EQ(copies[0].properties.GetFloat("_Speed"), 0.1f);
    RunFrames(1);
    EXPECT_TRUE(Graphics::imageCopies().empty());
}

TEST_F(GraphicsTest, TheRenderStepGivesTheFramesCamerasInDrawingOrderBeginningThenEnd) {
    // Created in the reverse of the drawing order: World keeps the default depth and must come
    // ahead of Overlay at 1, so the order of creation cannot pass for the right answer.
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    overlay->SetDepth(1.0f);
    GameObject::Create("World")->AddComponent<Camera>();
    // A disabled camera must be missing from both lists.
    GameObject::Create("Off")->AddComponent<Camera>()->SetEnabled(false);

    std::vector<std::string> steps;
    // Builds a subscriber that adds one line per call: the step, then the camera names in the
    // order given. It holds steps by reference, so steps is declared before the subscriptions and
    // outlives them.
    const auto record = [&steps](const char* step) {
        return [&steps, step](const RenderPipelineManager::CameraList& cameras) {
            std::string line = step;
            for (const Camera* camera : cameras) line += " " + camera->name();
            steps.push_back(line);
        };
    };
    // Subscribing to the end first shows that the render step sets the order, not the order of
    // subscription.
    const auto end = RenderPipelineManager::endFrameRendering().Subscribe(record("end"));
    const auto begin = RenderPipelineManager::beginFrameRendering().Subscribe(record("begin"));
    RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin World Overlay", "end World Overlay"}));
}

}  // namespace
}  // namespace engine
