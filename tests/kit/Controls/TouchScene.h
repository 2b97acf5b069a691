/*
 * Gives the touch control tests a ready scene and ways to move a finger through it. SetUp builds
 * the event system, canvas and touch area and runs one frame, so a derived fixture must call it
 * before adding its own objects. Press, Move and Release each queue a finger action and then run
 * one frame, so its effects can be checked as soon as the helper returns. What a control sends
 * arrives in a ControlRecorder.
 */
#pragma once
// A 1000 x 2000 screen covered by one touch area, and a recorder that stands for whatever a touch
// control steers.

#include <vector>

#include "kit/Controls/IControllable.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace ZRGameplay {

// One set of overrides serves the three interfaces, so the same recorder fits a drag, offset or
// joystick control. Nothing here resets it: a test clears changes itself, while starts and stops
// count over the recorder's whole life.
struct ControlRecorder : engine::MonoBehaviour, IDragControllable, IOffsetControllable, IJoyControllable {
    std::vector<engine::Vector2> changes;
    int starts = 0;
    int stops = 0;
    void ControlChanged(engine::Vector2 offset) override { changes.push_back(offset); }
    void ControlStop() override { ++stops; }
    void ControlStart() override { ++starts; }
};

class TouchScene : public zrtest::EngineTest {
protected:
    static constexpr float WIDTH = 1000.0f;
    static constexpr float HEIGHT = 2000.0f;
    // Pixel (500, 1000), the usual starting point of a press.
    static constexpr engine::Vector2 CENTRE{WIDTH / 2, HEIGHT / 2};

    void SetUp() override {
        EngineTest::SetUp();
        // The width fixes the scale of the expected values: 100 pixels are 0.1 of the screen.
        engine::Screen::SetResolution(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        m_canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        engine::GameObject* area = AddUiObject("TouchArea", {WIDTH, HEIGHT});
        area->AddComponent<engine::ui::Image>();  // what the pointer hits
        m_area = area->AddComponent<TouchArea>();
        RunFrames(1);  // the first frame wakes what was made before it
    }

    // A UI object centred on the canvas.
    [[nodiscard]] engine::GameObject* AddUiObject(const char* name, engine::Vector2 size) const {
        auto* object = engine::GameObject::Create(name);
        // Needs m_canvas, so it can be called only after the canvas is made in SetUp. Passing
        // false keeps the local placement, which leaves the object at the canvas centre.
        object->transform()->SetParent(m_canvas->transform(), false);
        object->AddComponent<engine::ui::RectTransform>()->SetSizeDelta(size);
        return object;
    }

    static void Press(int finger, engine::Vector2 at) {
        engine::Input::PressFinger(finger, at);
        RunFrames(1);
    }
    // Exactly one frame per call, which lets tests expect at most one report for a move.
    static void Move(int finger, engine::Vector2 to) {
        engine::Input::MoveFinger(finger, to);
        RunFrames(1);
    }
    static void Release(int finger) {
        engine::Input::ReleaseFinger(finger);
        RunFrames(1);
    }

    engine::ui::Canvas* m_canvas = nullptr;
    TouchArea* m_area = nullptr;
};

}  // namespace ZRGameplay
