/*
 * Wakes a constrainer on a panel under three orientations and checks the panel's anchors. In
 * landscape they become the safe area as fractions of the screen, and in portrait they stay as
 * authored.
 */
#include <gtest/gtest.h>

#include "game/widgets/UIOrientationConstrainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::ScreenOrientation;
using engine::Vector2;

class UIOrientationConstrainerTest : public zrtest::EngineTest {};

TEST_F(UIOrientationConstrainerTest, ALandscapeScreenFitsTheRectangleToTheSafeAreaOnce) {
    engine::DeviceProfile landscape = engine::Application::profile();
    landscape.m_screenWidth = 2000;
    landscape.m_screenHeight = 1000;
    // The area is x, y, width and height in pixels. The lower anchor is 100 / 2000 = 0.05 and 50 /
    // 1000 = 0.05, the upper (100 + 1700) / 2000 = 0.9 and (50 + 950) / 1000 = 1.
    landscape.m_safeArea = {100.0f, 50.0f, 1700.0f, 950.0f};
    ASSERT_TRUE(engine::Application::ApplyProfile(landscape));

    struct Case {
        ScreenOrientation orientation;
        Vector2 anchorMin, anchorMax;
    };
    const Vector2 authoredMin(0.2f, 0.3f);
    const Vector2 authoredMax(0.7f, 0.8f);
    for (const Case& c : {Case{ScreenOrientation::LandscapeLeft, {0.05f, 0.05f}, {0.9f, 1.0f}},
                          Case{ScreenOrientation::LandscapeRight, {0.05f, 0.05f}, {0.9f, 1.0f}},
                          Case{ScreenOrientation::Portrait, authoredMin, authoredMax}}) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        // The screen stays 2000 by 1000 in the portrait case too, so the reported orientation
        // decides and not the shape.
        engine::Screen::SetOrientation(c.orientation);
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        // The panel is inactive while it is put together, so the component wakes with the authored
        // anchors in place. No frame runs before the checks, so activation itself must do the
        // fitting.
        panel->SetActive(false);
        auto* rect = panel->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(authoredMin);
        rect->SetAnchorMax(authoredMax);
        panel->AddComponent<UIOrientationConstrainer>();
        panel->SetActive(true);
        EXPECT_TRUE(zrtest::Near(rect->anchorMin(), c.anchorMin));
        EXPECT_TRUE(zrtest::Near(rect->anchorMax(), c.anchorMax));
    }
}

}  // namespace
