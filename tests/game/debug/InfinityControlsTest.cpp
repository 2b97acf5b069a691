// The drag-to-steer controller: a held drag pushes the body along the drag on the ground plane
// (against it when inverted) and turns it that way; nothing moves while no finger is down.

#include <gtest/gtest.h>

#include "game/config/Tags.h"
#include "game/debug/InfinityControls.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace {

class InfinityControlsTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(std::string(Tags::MAIN_CAMERA));
        camera->AddComponent<engine::Camera>();
        engine::GameObject* object = engine::GameObject::Create("Body");
        m_body = object->AddComponent<engine::Rigidbody>();
        m_body->SetUseGravity(false);
        m_controls = object->AddComponent<InfinityControls>();
        m_controls->SetSetLookAt(true);
        m_controls->SetRotationLerp(1.0f);
    }

    // Holds a finger dragged a quarter of the screen to the right for half a second.
    void DragRight() {
        const engine::Vector2 start(static_cast<float>(engine::Screen::width()) / 2.0f,
                                    static_cast<float>(engine::Screen::height()) / 2.0f);
        engine::Input::PressFinger(0, start);
        RunFrames(1);
        engine::Input::MoveFinger(0, start + engine::Vector2(static_cast<float>(engine::Screen::width()) / 4.0f, 0.0f));
        RunFor(0.5f);
    }

    engine::Rigidbody* m_body = nullptr;
    InfinityControls* m_controls = nullptr;
};

TEST_F(InfinityControlsTest, AHeldDragPushesAndTurnsTheBodyItsWay) {
    struct Case {
        const char* name;
        InfinityControls::Direction direction;
        float sign;
    };
    const Case cases[] = {{"as dragged", InfinityControls::Direction::NON_INVERT, 1.0f},
                          {"inverted", InfinityControls::Direction::INVERT, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_body->SetVelocity(engine::Vector3(0.0f));
        m_controls->SetDirection(c.direction);
        DragRight();
        EXPECT_FLOAT_EQ(m_controls->GetMoveDirecrtion().x, 1.0f);
        EXPECT_GT(m_body->velocity().x * c.sign, 0.0f);
        EXPECT_NEAR(m_body->velocity().z, 0.0f, 1e-4f);
        EXPECT_NEAR(m_controls->transform()->forward().x, c.sign, 1e-3f);
        engine::Input::ReleaseFinger(0);
        RunFrames(2);
    }
}

TEST_F(InfinityControlsTest, NothingMovesWithoutAHeldFinger) {
    RunFor(0.5f);
    EXPECT_EQ(m_controls->GetMoveDirecrtion(), engine::Vector3(0.0f));
    EXPECT_EQ(m_body->velocity(), engine::Vector3(0.0f));
}

}  // namespace
