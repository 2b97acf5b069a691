#pragma once
// A 1000 by 1000 screen seen by an orthographic main camera at the origin looking along +z, and a
// canvas over the whole screen: world x and y in [-5, 5] land on screen at (x + 5) * 100 and
// (y + 5) * 100, so a world unit is 100 canvas units from the canvas centre.

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace zrtest {

class CanvasViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1000, 1000);
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->SetOrthographic(true);
        lens->SetOrthographicSize(5.0f);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        m_canvas = canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::RectTransform>();
    }

    engine::ui::Canvas* m_canvas = nullptr;
};

}  // namespace zrtest
