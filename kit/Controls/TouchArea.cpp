/*
 * Turns pointer events into the shared press flag and the static Input event, with single-touch
 * areas remembering which pointer they follow.
 */
#include "kit/Controls/TouchArea.h"

namespace ZRGameplay {

ZRCore::Event<TouchArea::PressType>& TouchArea::Input() {
    static ZRCore::Event<PressType> input;
    return input;
}

void TouchArea::OnPointerDown(const engine::ui::PointerEventData& eventData) {
    if (!m_supportMultiTouch) {
        // The flag is shared, so a press held on another area blocks this one too.
        if (s_pressed) return;
        m_lastTouchID = eventData.pointerId;
    }
    s_pressed = true;
    Input().Invoke(PressType::DOWN);
}

void TouchArea::OnPointerUp(const engine::ui::PointerEventData& eventData) {
    if (m_supportMultiTouch || eventData.pointerId == m_lastTouchID) Release();
}

void TouchArea::OnDisable() {
    if (s_pressed) Release();
}

void TouchArea::Release() {
    // Cleared before the event, so listeners already read IsInputDown as false.
    s_pressed = false;
    Input().Invoke(PressType::UP);
}

}  // namespace ZRGameplay
