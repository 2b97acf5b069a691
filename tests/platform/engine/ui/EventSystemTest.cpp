/*
 * Simulated fingers go in through Input, and the event system turns them into presses, releases
 * and clicks on UI objects. Finger changes are handled when frames run, so a test sets the finger,
 * runs a frame and then looks at a probe or a click counter. The fixture provides one event system
 * and one canvas on a 1000 x 2000 screen, and the tests add areas given in screen units to it.
 * Which object is hit depends on sorting order, sibling order, raycast flags and active state.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

// Stores a copy of each event, so a test can still read the positions and pointer ids after the
// frame that delivered them.
struct PointerProbe : MonoBehaviour, IPointerDownHandler, IPointerUpHandler {
    std::vector<PointerEventData> downs;
    std::vector<PointerEventData> ups;
    void OnPointerDown(const PointerEventData& eventData) override { downs.push_back(eventData); }
    void OnPointerUp(const PointerEventData& eventData) override { ups.push_back(eventData); }
};

struct ClickCount {
    // The handler captures this, so a counter has to stay at the address where it was built. The
    // tests make each one as a local and never copy or move it.
    explicit ClickCount(Button& button) : subscription(button.onClick().Subscribe([this] { ++clicks; })) {}
    int clicks = 0;
    ZRCore::Subscription subscription;
};

class EventSystemTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 2000);
        m_eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        m_canvas = AddCanvas("Canvas", 0);
    }

    [[nodiscard]] static GameObject* AddCanvas(const char* name, int sortingOrder) {
        auto* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return object;
    }

    // An object covering `area` of the screen (its parent lies over the whole screen).
    [[nodiscard]] static GameObject* AddArea(GameObject& parent, const char* name, const Rect& area) {
        auto* object = GameObject::Create(name);
        object->transform()->SetParent(parent.transform(), false);
        auto* rect = object->AddComponent<RectTransform>();
        // With both anchors and the pivot at the parent's bottom-left corner, the anchored
        // position is simply the area's own corner and the size delta its full size. An area of
        // {100, 100, 200, 100} covers x 100 to 300 and y 100 to 200.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({area.x, area.y});
        rect->SetSizeDelta(area.size());
        return object;
    }

    [[nodiscard]] static Button* AddButton(GameObject& parent, const char* name, const Rect& area) {
        GameObject* object = AddArea(parent, name, area);
        // The image is what the pointer hits; the button on the same object then handles the
        // click.
        object->AddComponent<Image>();
        return object->AddComponent<Button>();
    }

    static void Tap(const Vector2& at) { Swipe(at, at); }

    // The press gets a frame of its own, so the event system sees the finger go down at the first
    // point before it is lifted at the second. Move and release share the next frame.
    static void Swipe(const Vector2& from, const Vector2& to) {
        Input::PressFinger(0, from);
        RunFrames(1);
        Input::MoveFinger(0, to);
        Input::ReleaseFinger(0);
        RunFrames(1);
    }

    static constexpr Rect kFullScreen{0, 0, 1000, 2000};
    EventSystem* m_eventSystem = nullptr;
    GameObject* m_canvas = nullptr;
};

TEST_F(EventSystemTest, ATouchClicksAButtonOnlyWhenItBeginsAndEndsOnIt) {
    ClickCount count(*AddButton(*m_canvas, "Button", {100, 100, 200, 100}));
    Input::PressFinger(0, {150, 150});
    RunFrames(1);
    EXPECT_EQ(count.clicks, 0);
    Input::ReleaseFinger(0);
    RunFrames(1);
    EXPECT_EQ(count.clicks, 1);
    // Idle frames after the release must not repeat the click.
    RunFrames(2);
    EXPECT_EQ(count.clicks, 1);

    // The button ends at x 300 and y 200, so the first swipe leaves it and the second only arrives
    // on it. Neither may add to the count.
    Swipe({150, 150}, {800, 1500});
    Swipe({800, 1500}, {150, 150});
    EXPECT_EQ(count.clicks, 1);
}

TEST_F(EventSystemTest, AGroupThatLetsRaycastsThroughExposesWhatLiesBehind) {
    auto* background = AddArea(*m_canvas, "Background", kFullScreen);
    background->AddComponent<Image>();
    auto* probe = background->AddComponent<PointerProbe>();
    // Added after the background, so the panel and its button lie in front of it. With blocking
    // off, the touch passes through both and lands on the background's image.
    GameObject* panel = AddArea(*m_canvas, "Panel", kFullScreen);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    ClickCount count(*AddButton(*panel, "Button", {100, 100, 200, 100}));

    Tap({150, 150});
    EXPECT_EQ(count.clicks, 0);
    EXPECT_EQ(probe->downs.size(), 1u);

    group->SetBlocksRaycasts(true);
    Tap({150, 150});
    EXPECT_EQ(count.clicks, 1);
    // Still 1 from the first tap: the button took this touch, and the background is its parent's
    // sibling, not an ancestor that events could climb to.
    EXPECT_EQ(probe->downs.size(), 1u);
}

// All three buttons cover the same 500 x 500 square, so a tap at (250, 250) is over each of them.
// The canvas order decides first, and the sibling order settles it within one canvas.
TEST_F(EventSystemTest, TheTopmostTargetTakesTheTouch) {
    GameObject* popupCanvas = AddCanvas("PopupCanvas", 5);
    ClickCount popup(*AddButton(*popupCanvas, "Popup", {0, 0, 500, 500}));
    ClickCount earlier(*AddButton(*m_canvas, "Earlier", {0, 0, 500, 500}));
    ClickCount later(*AddButton(*m_canvas, "Later", {0, 0, 500, 500}));

    Tap({250, 250});
    EXPECT_EQ(popup.clicks, 1);
    m_canvas->GetComponent<Canvas>()->SetSortingOrder(10);  // now above, though made first
    Tap({250, 250});
    EXPECT_EQ(popup.clicks, 1);
    EXPECT_EQ(later.clicks, 1);  // the later sibling lies on top
    EXPECT_EQ(earlier.clicks, 0);
}

TEST_F(EventSystemTest, InactiveButtonsAreNotHitAndNonInteractableOnesSwallowTheClick) {
    ClickCount behind(*AddButton(*m_canvas, "Behind", kFullScreen));
    Button* front = AddButton(*m_canvas, "Front", {0, 0, 500, 500});
    ClickCount frontCount(*front);

    // A button that refuses input is still hit, so the tap ends there and does not fall through to
    // the one behind.
    front->SetInteractable(false);
    Tap({250, 250});
    EXPECT_EQ(frontCount.clicks, 0);
    EXPECT_EQ(behind.clicks, 0);

    // An inactive object is no longer part of hit testing, so the same tap now reaches the button
    // behind.
    front->gameObject()->SetActive(false);
    Tap({250, 250});
    EXPECT_EQ(behind.clicks, 1);
}

TEST_F(EventSystemTest, PointerDownAndUpReachTheNearestAncestorWithHandlers) {
    // The probe sits on an object without an image, and the image sits on a child without
    // handlers. The hit on the child therefore has to climb to its parent to be delivered.
    GameObject* touchArea = AddArea(*m_canvas, "TouchArea", {0, 0, 1000, 1000});
    auto* probe = touchArea->AddComponent<PointerProbe>();
    AddArea(*touchArea, "Surface", {0, 0, 1000, 1000})->AddComponent<Image>();

    // A finger number other than 0 shows that the pointer id is the finger's own number and not
    // its place among the touches.
    Input::PressFinger(3, {100, 200});
    RunFrames(1);
    ASSERT_EQ(probe->downs.size(), 1u);
    EXPECT_EQ(probe->downs[0].pointerId, 3);
    EXPECT_EQ(probe->downs[0].position, Vector2(100, 200));
    // Lifted outside the area: the up still goes to what took the down.
    Input::MoveFinger(3, {300, 1500});
    Input::ReleaseFinger(3);
    RunFrames(1);
    ASSERT_EQ(probe->ups.size(), 1u);
    EXPECT_EQ(probe->ups[0].pointerId, 3);
    EXPECT_EQ(probe->ups[0].position, Vector2(300, 1500));
    // The place of the press is kept through the move, while the position follows the finger.
    EXPECT_EQ(probe->ups[0].pressPosition, Vector2(100, 200));

    // A disabled component gets no events, so the count stays at 1.
    probe->SetEnabled(false);
    Tap({100, 200});
    EXPECT_EQ(probe->downs.size(), 1u);
}

TEST_F(EventSystemTest, IsPointerOverGameObjectAsksAboutOneFinger) {
    auto* image = AddArea(*m_canvas, "Image", {0, 0, 1000, 1000})->AddComponent<Image>();
    EXPECT_EQ(EventSystem::current(), m_eventSystem);
    EXPECT_FALSE(m_eventSystem->IsPointerOverGameObject());

    // Finger 4 goes down before finger 3 on purpose. The call without an argument means the
    // earliest touch and not the lowest number, and finger 4 is at y 1500, above the image's top
    // edge at 1000.
    Input::PressFinger(4, {500, 1500});
    Input::PressFinger(3, {500, 500});
    RunFrames(1);
    EXPECT_TRUE(m_eventSystem->IsPointerOverGameObject(3));
    EXPECT_FALSE(m_eventSystem->IsPointerOverGameObject(4));
    EXPECT_FALSE(m_eventSystem->IsPointerOverGameObject());  // the first touch of the frame is finger 4's
    EXPECT_FALSE(m_eventSystem->IsPointerOverGameObject(7));

    // No frame runs between this and the check, so the change has to show at once.
    image->SetRaycastTarget(false);
    EXPECT_FALSE(m_eventSystem->IsPointerOverGameObject(3));
}

}  // namespace
}  // namespace engine::ui
