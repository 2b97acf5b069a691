#pragma once
// The pointer side of input. While enabled, the current event system turns each frame's touches
// into pointer events, at the start of the frame (the engine's early-update hook) so that every
// handler has run before any Update sees the frame, whatever order the objects were made in.
//
// A touch hits the top-most raycast target under it: a graphic with raycastTarget on, enabled,
// in a screen-space canvas, not under a canvas group that lets raycasts through; the top-most is
// the last drawn (see CanvasLayer.h). A touch that begins sends pointer down to the hit object,
// or its nearest ancestor with a down handler; one that ends sends pointer up to the object that
// took the down, and a click when it ends over the same click handler it began on. A canceled
// touch sends pointer up but never clicks. Moves and drags are not delivered.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MathTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
struct Touch;
}

namespace engine::ui {

class EventSystem final : public MonoBehaviour {
public:
    EventSystem() = default;

    // Of the enabled event systems, the one enabled first, or null; only it handles touches.
    [[nodiscard]] static EventSystem* current() noexcept;

    // Whether this frame's touch of that finger is over a UI raycast target; -1 asks about the
    // first touch of the frame. False when there is no such touch.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;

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

    std::vector<Press> m_presses;
    ZRCore::Subscription m_frameHook;
};

}  // namespace engine::ui
