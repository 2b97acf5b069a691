/*
 * Holds one finger down and checks what UICheck finds beneath it: first with no event system, then
 * over a panel on a given layer, then beside that panel.
 */
#include <gtest/gtest.h>

#include "game/widgets/UICheck.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int UI_LAYER = 5;

class UICheckTest : public zrtest::EngineTest {};

TEST_F(UICheckTest, ThePointerIsOverUIOfTheLayerOfWhatLiesUnderIt) {
    engine::Screen::SetResolution(1000, 2000);
    engine::Input::PressFinger(0, {500, 500});
    RunFrames(1);
    // Without an event system there is nothing to ask, and the answer must be an empty list.
    EXPECT_TRUE(UICheck::GetEventSystemRaycastResults().empty()) << "no event system";

    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform()->SetParent(canvas->transform(), false);
    panel->SetLayer(UI_LAYER);
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0.5f});
    // The image gives the raycast something to hit; a bare rectangle draws nothing.
    panel->AddComponent<engine::ui::Image>();
    RunFrames(1);

    EXPECT_TRUE(UICheck::IsPointerOverUIElement(UI_LAYER));
    // The panel is still under the finger here, so the layer of what is hit decides, not the hit
    // alone.
    EXPECT_FALSE(UICheck::IsPointerOverUIElement(0));
    // The panel ends at half of the 2000 pixel height, y = 1000, so 1500 lies above it.
    engine::Input::MoveFinger(0, {500, 1500});
    RunFrames(1);
    EXPECT_FALSE(UICheck::IsPointerOverUIElement(UI_LAYER)) << "above the panel";
}

}  // namespace
