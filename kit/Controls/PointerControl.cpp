/*
 * Turns the TouchArea event into ControlStart, ControlChanged and ControlStop calls on the
 * registered controllable. OnInput opens and closes a press; in between, Update measures the
 * pointer against m_initialMousePress.
 */
#include "kit/Controls/PointerControl.h"

#include <glm/geometric.hpp>

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace ZRGameplay {

template <typename Controllable>
void PointerControl<Controllable>::ResetOffset() {
    if (m_mouseDown) m_initialMousePress = engine::Input::mousePosition();
}

template <typename Controllable>
void PointerControl<Controllable>::Awake() {
    m_input = TouchArea::Input().Subscribe([this](TouchArea::PressType press) { OnInput(press); });
}

template <typename Controllable>
void PointerControl<Controllable>::OnDestroy() {
    m_input.Reset();
}

template <typename Controllable>
void PointerControl<Controllable>::Update() {
    Controllable* driven = controllable();
    if (!m_mouseDown || !driven) return;
    // Both axes are divided by the width, so equal travel counts equally: 108 pixels on a 1080
    // wide screen is 0.1 either way.
    const engine::Vector3 offset =
        (engine::Input::mousePosition() - m_initialMousePress) / static_cast<float>(engine::Screen::width());
    if (glm::length(offset) > m_deadZone) {
        // Stays set until EndPress, so small movements still report after DragControl has reset
        // the reference.
        m_moving = true;
    } else if (!m_moving) {
        return;
    }
    driven->ControlChanged({offset.x * m_factor, offset.y * m_factor});
    Reported();
}

template <typename Controllable>
void PointerControl<Controllable>::BeginPress() {
    m_mouseDown = true;
    controllable()->ControlStart();
    m_initialMousePress = engine::Input::mousePosition();
}

template <typename Controllable>
void PointerControl<Controllable>::OnInput(TouchArea::PressType press) {
    // BeginPress and EndPress use the controllable unchecked, so their callers must test it first.
    if (!controllable()) return;
    if (press == TouchArea::PressType::DOWN) {
        BeginPress();
    } else {
        EndPress();
    }
}

template <typename Controllable>
void PointerControl<Controllable>::EndPress() {
    m_mouseDown = false;
    m_moving = false;
    controllable()->ControlStop();
}

// The member bodies live in this file, so each controllable type needs its instantiation here.
template class PointerControl<IDragControllable>;
template class PointerControl<IOffsetControllable>;

}  // namespace ZRGameplay
