/*
 * Anchors, pivot, anchored position and size delta together decide where a rectangle lies, and
 * these tests check that arithmetic against values worked out by hand. The screen rectangle is
 * measured from the screen's bottom-left corner, the local one from the rectangle's own pivot. A
 * canvas on a 1000 x 2000 screen is the parent for every case, and later tests cover nesting and
 * the setters that change several values at once. Fractions such as 0.25 and 0.625 are exact in
 * binary, which allows exact comparison.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

// x, y, width, height: arrays print readably when a check fails.
using RectValues = std::array<float, 4>;

[[nodiscard]] RectValues ValuesOf(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

class RectTransformTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 2000);
        m_canvas = GameObject::Create("Canvas");
        m_canvas->AddComponent<Canvas>();
        m_canvas->AddComponent<RectTransform>();
    }

    [[nodiscard]] static RectTransform* AddChild(GameObject& parent, const std::string& name) {
        auto* child = GameObject::Create(name);
        child->transform()->SetParent(parent.transform(), false);
        // A new rectangle has its anchors and pivot in the centre of its parent. Tests that set
        // nothing but a size depend on that.
        return child->AddComponent<RectTransform>();
    }

    GameObject* m_canvas = nullptr;
};

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
    EXPECT_EQ(ValuesOf(m_canvas->GetComponent<Canvas>()->pixelRect()), (RectValues{0, 0, 1000, 2000}));
    // The canvas has its pivot in the middle, so its local corner lies half a size to the left and
    // below.
    EXPECT_EQ(ValuesOf(m_canvas->GetComponent<RectTransform>()->rect()), (RectValues{-500, -1000, 1000, 2000}));
}

TEST_F(RectTransformTest, PlacesPointAndStretchAnchorsInTheCanvas) {
    struct Case {
        const char* name;
        // The size is the span between the anchors plus sizeDelta, and the pivot sits at its share
        // of that span plus anchoredPosition. For the stretch with insets, the size is 1000 - 40
        // by 2000 - 100, or 960 x 1900. The pivot is at (500, 1000 - 10), and half the size back
        // from there is the corner (20, 40).
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // The local corner is minus the pivot times the size. With the pivot (0.25, 1) and a size
        // of 400 x 100 it is (-100, -100), wherever the anchors are.
        RectValues screen, local;
    };
    // Worked out by hand on the 1000 x 2000 canvas.
    const std::vector<Case> cases = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {450, 950, 100, 100},
         {-50, -50, 100, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}, {10, 20, 200, 50}, {0, 0, 200, 50}},
        {"top-right corner, pivot on it",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {200, 50},
         {790, 1930, 200, 50},
         {-200, -50, 200, 50}},
        {"off-centre anchor and pivot",
         {0.25f, 0.75f},
         {0.25f, 0.75f},
         {0.25f, 1},
         {0, 0},
         {400, 100},
         {150, 1400, 400, 100},
         {-100, -100, 400, 100}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1000, 2000}, {-500, -1000, 1000, 2000}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, -10},
         {-40, -100},
         {20, 40, 960, 1900},
         {-480, -950, 960, 1900}},
        {"bottom bar stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 100},
         {-100, 300},
         {50, 100, 900, 300},
         {-450, 0, 900, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case adds another child to the same canvas; siblings have no influence on each
        // other's layout.
        RectTransform* rect = AddChild(*m_canvas, c.name);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(ValuesOf(rect->screenRect()), c.screen);
        EXPECT_EQ(ValuesOf(rect->rect()), c.local);
    }
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParentsThroughPlainObjects) {
    RectTransform* panel = AddChild(*m_canvas, "Panel");  // 400 x 600 around the centre: (300, 700)
    panel->SetSizeDelta({400, 600});
    auto* group = GameObject::Create("Group");  // no RectTransform: passes the panel's rect on
    group->transform()->SetParent(panel->transform(), false);
    RectTransform* button = AddChild(*group, "Button");
    button->SetAnchorMin({1, 0});
    button->SetAnchorMax({1, 0});
    button->SetPivot({1, 0});
    button->SetAnchoredPosition({-10, 20});
    button->SetSizeDelta({100, 40});

    // The panel's bottom-right corner is at (700, 700). The button's pivot is its own bottom-right
    // corner, placed at (700 - 10, 700 + 20), and its left edge lies 100 further left, at 590.
    EXPECT_EQ(ValuesOf(button->screenRect()), (RectValues{590, 720, 100, 40}));
    const auto corners = button->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(590, 720, 0));  // bottom-left, then clockwise
    EXPECT_EQ(corners[1], Vector3(590, 760, 0));
    EXPECT_EQ(corners[2], Vector3(690, 760, 0));
    EXPECT_EQ(corners[3], Vector3(690, 720, 0));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* rect = AddChild(*m_canvas, "Rect");
    // An off-centre pivot makes the test stricter: changing one corner alters the size, and the
    // anchored position has to shift by the pivot's share of that for the other corner to stay
    // put.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({20, 40});
    rect->SetOffsetMax({-20, -60});
    EXPECT_EQ(rect->offsetMin(), Vector2(20, 40));
    EXPECT_EQ(rect->offsetMax(), Vector2(-20, -60));
    // The size delta is the upper offset minus the lower one: -20 - 20 = -40 and -60 - 40 = -100.
    // The anchored position that goes with it is (20 - 0.25 * 40, 40 - 0.75 * 100), or (10, -35).
    EXPECT_EQ(rect->sizeDelta(), Vector2(-40, -100));
    EXPECT_EQ(ValuesOf(rect->screenRect()), (RectValues{20, 40, 960, 1900}));
}

TEST_F(RectTransformTest, SizingKeepsAnchorsOrSnapsToAnEdge) {
    RectTransform* rect = AddChild(*m_canvas, "Rect");
    rect->SetAnchorMin({0.125f, 0});
    rect->SetAnchorMax({0.625f, 1});  // spans 500 of the 1000
    // The anchors stay, so the size delta makes up the difference: 300 - 500 = -200.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(rect->sizeDelta().x, -200);
    EXPECT_EQ(rect->rect().width, 300);

    // Both vertical anchors move to the top edge, which makes the height independent of the
    // parent's. The upper side then lies at 2000 - 30 = 1970.
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 120);
    EXPECT_EQ(rect->anchorMin().y, 1);
    EXPECT_EQ(rect->anchorMax().y, 1);
    EXPECT_EQ(rect->screenRect().yMax(), 1970);
    EXPECT_EQ(rect->screenRect().height, 120);

    // The same on the other axis: the left side ends up 15 from the parent's left edge, and the
    // width of 300 set earlier gives way to 60.
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 15, 60);
    EXPECT_EQ(rect->screenRect().xMin(), 15);
    EXPECT_EQ(rect->screenRect().width, 60);
}

TEST_F(RectTransformTest, ANestedCanvasIsLaidOutLikeAnyChild) {
    RectTransform* nested = AddChild(*m_canvas, "Nested");
    // With another canvas above it, this one is not a root and does not take over the screen's
    // size.
    nested->gameObject()->AddComponent<Canvas>();
    nested->SetSizeDelta({200, 300});
    EXPECT_FALSE(nested->GetComponent<Canvas>()->isRootCanvas());
    EXPECT_EQ(nested->GetComponent<Canvas>()->rootCanvas(), m_canvas->GetComponent<Canvas>());
    // A 200 x 300 rectangle centred on (500, 1000) starts at (500 - 100, 1000 - 150).
    EXPECT_EQ(ValuesOf(nested->GetComponent<Canvas>()->pixelRect()), (RectValues{400, 850, 200, 300}));
}

}  // namespace
}  // namespace engine::ui
