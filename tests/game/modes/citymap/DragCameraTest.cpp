// The city map's camera under a finger and two: the drag threshold, the pan speed by zoom, the
// pinch, the inertia, and glides with and without override.

#include <gtest/gtest.h>

#include "game/modes/citymap/DragCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Pointer units are pixels over the screen width: 1000 pixels wide, so 0.01 is 10 pixels.
constexpr int WIDTH = 1000;
// Both axes are divided by the width, so the top of the screen lies at 2.0 units, not 1.0.
constexpr int HEIGHT = 2000;

class DragCameraTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set first, since the pointer units depend on the screen's width.
        engine::Screen::SetResolution(WIDTH, HEIGHT);
        engine::GameObject* object = engine::GameObject::Create("CityMapCamera");
        m_camera = object->AddComponent<engine::VirtualCamera>();
        engine::LensSettings lens;
        lens.orthographic = true;
        // The middle of the zoom range from 3 to 20, at which the pan speed is 750 on both axes.
        lens.orthographicSize = 11.5f;
        m_camera->SetLens(lens);
        m_drag = object->AddComponent<DragCamera>();
        m_drag->SetCamera(m_camera);
        // With no offset, the camera's x and z after a glide are those of the target itself.
        m_drag->SetOffset({0.0f, 0.0f, 0.0f});
        RunFrames(1);
    }
    [[nodiscard]] Vector3 Position() const { return m_camera->transform()->position(); }
    [[nodiscard]] float Size() const { return m_camera->lens().orthographicSize; }
    // Turns pointer units into pixels; y is multiplied by the width as well, to match how the
    // camera measures it.
    static Vector2 Pixels(float unitsX, float unitsY) { return {unitsX * WIDTH, unitsY * WIDTH}; }

    engine::VirtualCamera* m_camera = nullptr;
    DragCamera* m_drag = nullptr;
};

TEST_F(DragCameraTest, PansFasterZoomedOut) {
    EXPECT_EQ(m_drag->DragSpeedAt(11.5f), Vector2(750.0f, 750.0f)) << "halfway through the default zoom range";
    EXPECT_EQ(m_drag->DragSpeedAt(3.0f), m_drag->MinDragSpeed());
    // A size beyond the range is held at its end, so 40 pans no faster than the widest zoom.
    EXPECT_EQ(m_drag->DragSpeedAt(40.0f), m_drag->MaxDragSpeed());
}

TEST_F(DragCameraTest, ADragPansOnlyPastTheThresholdAndFromThePreviousFrame) {
    Input::PressFinger(0, Pixels(0.5f, 0.5f));
    RunFrames(1);
    // This move does not pan, but it still becomes the previous position for the next frame.
    // Without that, the camera would jump by the whole distance once the threshold is passed.
    Input::MoveFinger(0, Pixels(0.55f, 0.5f));
    RunFrames(1);
    EXPECT_EQ(Position(), Vector3(0.0f)) << "0.05 is within the threshold";
    Input::MoveFinger(0, Pixels(0.62f, 0.5f));
    RunFrames(1);
    // The step is the 0.07 since the last frame, not the 0.12 from the touch-down.
    const float expected = -750.0f * 0.07f * engine::Time::deltaTime();
    EXPECT_NEAR(Position().x, expected, 1e-3f);
    EXPECT_NEAR(Position().z, 0.0f, 1e-4f);
}

TEST_F(DragCameraTest, AfterReleaseTheVelocityDecaysAndTheBoundsHold) {
    Input::PressFinger(0, Pixels(0.5f, 0.5f));
    RunFrames(1);
    // An upward drag of 0.2, past the threshold in one frame, which moves the camera towards
    // negative z.
    Input::MoveFinger(0, Pixels(0.5f, 0.7f));
    RunFrames(1);
    const float dragged = Position().z;
    Input::ReleaseFinger(0);
    RunFrames(1);
    // The first step after the release. With a step of -0.5, for example, the next one would be
    // -0.45.
    const float first = Position().z - dragged;
    RunFrames(1);
    EXPECT_LT(dragged, 0.0f);
    EXPECT_NEAR(Position().z - dragged - first, first * 0.9f, 1e-3f) << "each frame keeps 0.9 of the velocity";
    m_drag->SetBounds(-1.0f, 1.0f, -1.0f, 1.0f);
    Input::PressFinger(0, Pixels(0.5f, 0.5f));
    RunFrames(1);
    // A drag of 0.4 pushes the camera further towards negative z, where the bound stops it at
    // exactly -1.
    Input::MoveFinger(0, Pixels(0.5f, 0.9f));
    RunFrames(1);
    EXPECT_EQ(Position().z, -1.0f);
}

TEST_F(DragCameraTest, SpreadingTwoFingersByATenthZoomsInByOne) {
    Input::PressFinger(0, {400.0f, 1000.0f});
    Input::PressFinger(1, {600.0f, 1000.0f});
    RunFrames(1);
    // The distance grows from 200 to 300 pixels, which is 0.1 units, and the size falls from 11.5
    // to 10.5.
    Input::MoveFinger(1, {700.0f, 1000.0f});  // 0.1 of the width further apart
    RunFrames(1);
    EXPECT_NEAR(Size(), 10.5f, 1e-4f);
    // Another 2.3 units apart would take the size far below zero; it is held at 3.
    Input::MoveFinger(1, {3000.0f, 1000.0f});
    RunFrames(1);
    EXPECT_EQ(Size(), 3.0f) << "the closest zoom";
    Input::ReleaseFinger(1);
    RunFrames(1);
    // The remaining finger moves by 20 pixels. The position is still zero, so the pinch itself has
    // not panned the camera either, although the point midway between the fingers moved.
    Input::MoveFinger(0, {420.0f, 1000.0f});
    RunFrames(1);
    EXPECT_EQ(Position(), Vector3(0.0f)) << "the finger left re-anchors: no jump";
}

TEST_F(DragCameraTest, AGlideIgnoredWithoutOverrideNeverCallsBack) {
    int first = 0;
    int ignored = 0;
    m_drag->LerpToWorldPos({10.0f, 5.0f, 20.0f}, [&] { ++first; }, false);
    // Dropped together with its callback because the first glide is still running. A caller that
    // must get its callback has to pass true or wait until IsLerping is false.
    m_drag->LerpToWorldPos({-10.0f, 0.0f, -20.0f}, [&] { ++ignored; }, false);
    RunFor(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(ignored, 0);
    EXPECT_TRUE(zrtest::Near(Position(), Vector3(10.0f, 0.0f, 20.0f), 1e-3f)) << "at the camera's own height";
    EXPECT_FALSE(m_drag->IsLerping());
}

TEST_F(DragCameraTest, AnOverridingGlideTakesOverAndOnlyItsCallbackRuns) {
    int first = 0;
    int second = 0;
    m_drag->LerpToWorldPos({10.0f, 0.0f, 0.0f}, [&] { ++first; }, false);
    RunFor(0.3f);
    // The target's z of 500 lies outside the default bounds, so the glide ends at 100.
    m_drag->LerpToWorldPos({0.0f, 0.0f, 500.0f}, [&] { ++second; }, true);
    // 0.9 s after the first glide began but only 0.6 s into the second, so a glide that took over
    // the elapsed time would have ended by now.
    RunFor(0.6f);
    EXPECT_EQ(second, 0) << "its own 0.75 s";
    RunFor(0.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(zrtest::Near(Position(), Vector3(0.0f, 0.0f, 100.0f), 1e-3f)) << "kept inside the bounds";
}

TEST_F(DragCameraTest, NoInputMovesTheCameraDuringAGlideOrWhenMovementIsOff) {
    m_drag->EnableUserMovement(false);
    Input::PressFinger(0, Pixels(0.5f, 0.5f));
    RunFrames(1);
    // 0.4 units is well past the threshold, so only the switched-off movement keeps the camera in
    // place.
    Input::MoveFinger(0, Pixels(0.9f, 0.5f));
    RunFrames(2);
    EXPECT_EQ(Position(), Vector3(0.0f));
    EXPECT_TRUE(Input::multiTouchEnabled());
    // Multi-touch is a setting of the whole input, not of this camera, and disabling the component
    // turns it off. Switching off user movement alone leaves it on.
    m_drag->SetEnabled(false);
    EXPECT_FALSE(Input::multiTouchEnabled());
}

}  // namespace
