// Letterboxing to the design shape: a band down the middle of wider screens, across the middle
// of taller ones, set before the first frame.

#include <gtest/gtest.h>

#include "kit/Cameras/CameraAutoFit.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/maths/Rect.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRGameplay::CameraAutoFit;

constexpr float kTolerance = 1e-4f;

class CameraAutoFitTest : public zrtest::EngineTest {
protected:
    void TearDown() override {
        engine::Screen::SetResolution(m_width, m_height);
        EngineTest::TearDown();
    }

private:
    int m_width = engine::Screen::width();
    int m_height = engine::Screen::height();
};

TEST_F(CameraAutoFitTest, TheViewportKeepsTheDesignShapeCentredOnTheScreen) {
    struct Case {
        int width;
        int height;
        engine::Rect viewport;
    };
    const Case cases[] = {
        // 0.5625 / 0.56097174 = 1.00272: a hair wider than the design.
        {1080, 1920, {0.00136f, 0.0f, 0.99728f, 1.0f}},
        // 0.45 / 0.56097174 = 0.80218: taller, so a band across the middle.
        {1080, 2400, {0.0f, 0.09891f, 1.0f, 0.80218f}},
        // Exactly the design shape fills the screen.
        {561, 1000, {0.00001f, 0.0f, 0.99998f, 1.0f}},
        {1000, 1000, {0.21951f, 0.0f, 0.56097f, 1.0f}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject* object = engine::GameObject::Create("Camera");
        auto* camera = object->AddComponent<engine::Camera>();
        object->AddComponent<CameraAutoFit>();
        EXPECT_FLOAT_EQ(camera->rect().width, 1.0f) << "acts only before the first frame";
        RunFrames(1);
        const engine::Rect& rect = camera->rect();
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_NEAR(rect.x, c.viewport.x, kTolerance);
        EXPECT_NEAR(rect.y, c.viewport.y, kTolerance);
        EXPECT_NEAR(rect.width, c.viewport.width, kTolerance);
        EXPECT_NEAR(rect.height, c.viewport.height, kTolerance);
        engine::Object::Destroy(object);
    }
}

}  // namespace
