// The event system's pointer reaching colliders through a camera's PhysicsRaycaster, behind the
// UI, and the selection a press makes.

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PhysicsRaycaster.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

// Handles clicks as well as presses and releases, so a plain object without a Button can show that
// it received all three.
struct PointerProbe : MonoBehaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    int downs = 0;
    int ups = 0;
    int clicks = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

constexpr int kUiLayer = 5;
// The middle of the 1000 x 2000 screen. The camera stands at x 0 and y 0, so a ray through this
// point runs straight along z and meets whatever is centred on that axis.
const Vector2 kCentre(500, 1000);

class PhysicsRaycasterTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 2000);
        m_eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* view = GameObject::Create("Main Camera");
        view->transform()->SetPosition({0, 0, -10});
        m_camera = view->AddComponent<Camera>();
        // The raycaster goes on the camera's own object, since it casts its rays through that
        // camera.
        view->AddComponent<PhysicsRaycaster>();
        m_coin = AddCube("Coin", {0, 0, 0});
        m_probe = m_coin->AddComponent<PointerProbe>();
    }

    static GameObject* AddCube(const char* name, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        // A side of 2 puts each face one unit from the given position: a cube at z 5 starts at z
        // 4.
        object->AddComponent<BoxCollider>()->SetSize(Vector3(2.0f));
        return object;
    }

    // A UI object over the whole screen, on the layer "UI".
    static GameObject* AddScreenCover(const char* name) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* cover = GameObject::Create(name);
        cover->SetLayer(kUiLayer);
        cover->transform()->SetParent(canvas->transform(), false);
        auto* rect = cover->AddComponent<RectTransform>();
        // Anchors in opposite corners stretch the cover along with the canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // The image is what stops the pointer. Without it, or with its raycast target off, touches
        // reach the colliders behind.
        cover->AddComponent<Image>();
        return cover;
    }

    // Press and release each get their own frame, so the event system sees the finger down before
    // it sees it gone.
    static void Tap(const Vector2& at) {
        Input::PressFinger(0, at);
        RunFrames(1);
        Input::ReleaseFinger(0);
        RunFrames(1);
    }

    EventSystem* m_eventSystem = nullptr;
    Camera* m_camera = nullptr;
    GameObject* m_coin = nullptr;
    PointerProbe* m_probe = nullptr;
};

TEST_F(PhysicsRaycasterTest, ATapOnAColliderPressesAndClicksIt) {
    Tap(kCentre);
    EXPECT_EQ(m_probe->downs, 1);
    EXPECT_EQ(m_probe->ups, 1);
    EXPECT_EQ(m_probe->clicks, 1);

    Tap({50, 50});  // 2.3 units beside the coin at its depth
    EXPECT_EQ(m_probe->downs, 1);

    // The coin stays active in the scene, but its layer is taken out of the camera's culling mask.
    // The raycaster follows that mask, so what the camera does not draw cannot be tapped either.
    LayerMask::SetLayerName(9, "Hidden");
    m_coin->SetLayer(9);
    m_camera->SetCullingMask(~LayerMask::GetMask("Hidden"));
    Tap(kCentre);
    EXPECT_EQ(m_probe->downs, 1);
}

TEST_F(PhysicsRaycasterTest, UiHitsComeFirstThenCollidersNearestFirst) {
    GameObject* wall = AddCube("Wall", {0, 0, 5});
    GameObject* cover = AddScreenCover("Cover");

    // The list starts with one stale entry. A result of 3 and not 4 shows that RaycastAll replaces
    // what it is given and does not append to it.
    std::vector<RaycastResult> results{{}};
    // The pointer data is made by hand, so the query works without any finger on the screen.
    m_eventSystem->RaycastAll({-1, kCentre, kCentre}, results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].gameObject, cover);
    EXPECT_EQ(results[0].gameObject->layer(), kUiLayer);
    // The module names the source of a hit: the canvas for UI objects, the camera's raycaster for
    // colliders.
    EXPECT_EQ(results[0].module, cover->transform()->parent()->GetComponent<Canvas>());
    EXPECT_EQ(results[1].gameObject, m_coin);
    // The ray does not stop at the coin; the wall behind it is reported too, in order of distance.
    EXPECT_EQ(results[2].gameObject, wall);
    // From the near clip plane at z -9.7 to the faces at z -1 and 4.
    EXPECT_NEAR(results[1].distance, 8.7f, 1e-4f);
    // The wall's near face is at 5 - 1 = 4, and 4 + 9.7 = 13.7. The tolerance absorbs float
    // rounding along the ray.
    EXPECT_NEAR(results[2].distance, 13.7f, 1e-4f);
    EXPECT_EQ(results[1].module, m_camera->GetComponent<PhysicsRaycaster>());
    // The normal points out of the face that was hit, back towards the camera.
    EXPECT_EQ(results[2].worldNormal, Vector3(0, 0, -1));

    Tap(kCentre);  // the UI takes the touch
    EXPECT_EQ(m_probe->downs, 0);
    // With the cover open to touches, the press goes to the coin as the nearest collider.
    cover->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(kCentre);
    EXPECT_EQ(m_probe->downs, 1);
}

TEST_F(PhysicsRaycasterTest, APressSelectsTheInteractableControlUnderIt) {
    GameObject* cover = AddScreenCover("Button");
    auto* button = cover->AddComponent<Button>();

    Tap(kCentre);
    EXPECT_EQ(m_eventSystem->currentSelectedGameObject(), cover);
    // Pressing a control that refuses input does not clear an earlier selection made on it.
    button->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(m_eventSystem->currentSelectedGameObject(), cover);  // still its own selection
    // Hiding the cover lets the press through to the coin. The coin has pointer handlers but no
    // control, so the press clears the selection and does not move it there.
    cover->SetActive(false);
    Tap(kCentre);  // now on the coin, which is no control
    EXPECT_EQ(m_eventSystem->currentSelectedGameObject(), nullptr);

    m_eventSystem->SetSelectedGameObject(m_coin);
    // The selection has to read as null once its object is destroyed, not as a stale pointer.
    // m_coin itself must not be followed after this.
    Object::DestroyImmediate(m_coin);
    EXPECT_EQ(m_eventSystem->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace engine::ui
