#pragma once
// An on/off control. In a ToggleGroup, turning one on turns the group's others off, and a group
// that does not allow switching off keeps its last toggle on.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;

    [[nodiscard]] bool isOn() const noexcept { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Changes the state (and the group's other toggles) without raising any onValueChanged.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    [[nodiscard]] ZRCore::Event<bool>& onValueChanged() noexcept { return m_onValueChanged; }

    [[nodiscard]] ToggleGroup* group() const noexcept { return m_group.Get(); }
    // Leaves the current group and joins `group` (or none); a toggle that is on turns the new
    // group's others off.
    void SetGroup(ToggleGroup* group);

    // A click flips the toggle when it responds.
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void Set(bool on, bool notify);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    ZRCore::Event<bool> m_onValueChanged;
};

}  // namespace engine::ui
