/*
 * Runs state changes past the toggle's group. Set stores the new state first, then lets the group
 * undo a switch-off or turn the others off, and raises this toggle's own event last.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_group == group) return;
    if (ToggleGroup* previous = m_group.Get()) previous->UnregisterToggle(*this);
    m_group = group;
    if (!group) return;
    group->RegisterToggle(*this);
    if (m_isOn) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (RespondsToPlayer()) SetIsOn(!m_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    m_isOn = on;
    if (ToggleGroup* group = m_group.Get()) {
        // This toggle already reads as off here, so AnyTogglesOn answers for the others alone.
        if (!on && !group->allowSwitchOff() && !group->AnyTogglesOn()) {  // the group keeps its last one on
            m_isOn = true;
            return;
        }
        if (on) group->NotifyToggleOn(*this, notify);
    }
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

}  // namespace engine::ui
