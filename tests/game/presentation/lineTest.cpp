// The full-screen line effect copies its camera's image through a material of its shader with the
// effect's three values, and throws the material away when disabled.

#include "game/presentation/line.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Shader.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Graphics;

class lineTest : public zrtest::EngineTest {
protected:
    // The second camera carries no effect. It is there so that an effect which copied every
    // camera's image would produce two copies instead of one.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        m_camera = object->AddComponent<engine::Camera>();
        engine::GameObject::Create("Overlay")->AddComponent<engine::Camera>();
        m_effect = object->AddComponent<line>();
    }

    engine::Camera* m_camera = nullptr;
    line* m_effect = nullptr;
};

TEST_F(lineTest, AfterItsCameraRendersTheImageGoesThroughTheShadersMaterialWithTheEffectsValues) {
    m_effect->SetShader(std::make_shared<engine::Shader>(engine::Shader{"Hidden/Lines"}));
    m_effect->SetLineWidth(3.0f);
    RunFrames(1);

    const auto copies = Graphics::imageCopies();
    ASSERT_EQ(copies.size(), 1u) << "only its own camera's image";
    EXPECT_EQ(copies[0].camera, m_camera);
    EXPECT_EQ(copies[0].material, m_effect->material());
    EXPECT_EQ(copies[0].material->name, "Hidden/Lines");
    EXPECT_EQ(copies[0].properties.GetFloat(line::LINE_WIDTH), 3.0f);
    // Only the line width was set, so hardness and speed show the values the effect starts with.
    EXPECT_EQ(copies[0].properties.GetFloat(line::HARDNESS), 0.9f);
    EXPECT_EQ(copies[0].properties.GetFloat(line::SPEED), 0.1f);

    const auto first = m_effect->material();
    RunFrames(1);
    EXPECT_EQ(m_effect->material(), first) << "the material is made once";
    // The material goes in the SetEnabled call itself, so it is checked before another frame runs.
    m_effect->SetEnabled(false);
    EXPECT_EQ(m_effect->material(), nullptr) << "disabling destroys it at once";
    RunFrames(1);
    // The list covers the latest frame only: the copies of the two earlier frames are gone.
    EXPECT_TRUE(Graphics::imageCopies().empty());
}

TEST_F(lineTest, WithoutAShaderTheImageIsLeftAlone) {
    // Without a shader the effect makes no material, and nothing is copied rather than copied
    // through a null one.
    RunFrames(1);
    EXPECT_TRUE(Graphics::imageCopies().empty());
    EXPECT_EQ(m_effect->material(), nullptr);
}

}  // namespace
