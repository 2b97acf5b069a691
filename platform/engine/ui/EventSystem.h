#pragma once
// The pointer side of input. While enabled, the current event system turns each frame's touches
// into pointer events, at the start of the frame (the engine's early-update hook) so that every
// handler has run before any Update sees the frame, whatever order the objects were made in.
//
// A touch hits the top-most raycast target under it: a graphic with raycastTarget on, enabled,
// in a screen-space canvas, not under a canvas group that lets raycasts through; the top-most is
// the last drawn (see CanvasLayer.h). Where no UI lies under it, it hits the nearest collider
// that a PhysicsRaycaster finds there. A touch that begins sends pointer down to the hit object,
// or its nearest ancestor with a down handler; one that ends sends pointer up to the object that
// took the down, and a click when it ends over the same click handler it began on. A canceled
// touch sends pointer up but never clicks. Moves and drags are not delivered.
//
// A touch that begins also moves the selection, as a press on a control selects it: the nearest
// enabled Selectable at or above the hit object becomes the selected object when it is
// interactable; a touch anywhere else clears the selection (a non-interactable control that was
// already selected stays so).

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
struct Touch;
}

namespace engine::ui {

struct PointerEventData;

// One hit under a pointer.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    const Component* module = nullptr;  // what found it: the canvas of UI, the PhysicsRaycaster of a collider
    float distance = 0.0f;              // along the camera's ray to a collider; 0 for screen-space UI
    Vector3 worldPosition{0.0f};        // where a collider was hit, and its surface's normal there
    Vector3 worldNormal{0.0f};
    Vector2 screenPosition{0.0f};
};

class EventSystem final : public MonoBehaviour {
public:
    EventSystem() = default;

    // Of the enabled event systems, the one enabled first, or null; only it handles touches.
    [[nodiscard]] static EventSystem* current() noexcept;

    // Whether this frame's touch of that finger is over a UI raycast target; -1 asks about the
    // first touch of the frame. False when there is no such touch.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every hit under the pointer's position: the UI raycast targets from the top-most down, then
    // the colliders that the enabled PhysicsRaycasters find, those of the camera of greater depth
    // first and each camera's nearest first. The list is cleared first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;

    // Null once the selected object is destroyed.
    [[nodiscard]] GameObject* currentSelectedGameObject() const noexcept { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* selected) { m_selected = selected; }

private:
    void OnEnable() override;
    void OnDisable() override;

    // A touch that is down: where it began and what it went down on.
    struct Press {
        int pointerId = 0;
        Vector2 pressPosition;
        Ref<GameObject> pressed;       // receives the pointer up
        Ref<GameObject> clickHandler;  // must be under the touch again when it ends
    };

    void ProcessTouches();
    void Began(const Touch& touch);
    void Ended(const Touch& touch, bool mayClick);
    void SelectFrom(GameObject* hit);

    std::vector<Press> m_presses;
    Ref<GameObject> m_selected;
    ZRCore::Subscription m_frameHook;
};

}  // namespace engine::ui
