#pragma once
// Keeps at most one of its toggles on. Membership is set from the toggle (Toggle::SetGroup) and
// does not depend on whether the toggles are active.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public MonoBehaviour {
public:
    ToggleGroup() = default;

    // When off, the last toggle that is on cannot be turned off.
    [[nodiscard]] bool allowSwitchOff() const noexcept { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) noexcept { m_allowSwitchOff = allow; }

    [[nodiscard]] bool AnyTogglesOn() const;
    // The toggles that are on.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the group's toggles other than `toggle` off.
    void NotifyToggleOn(const Toggle& toggle, bool sendCallback = true);

private:
    friend class Toggle;
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    void TurnOffAllBut(const Toggle* keep, bool sendCallback);
    [[nodiscard]] std::vector<Toggle*> Members() const;

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine::ui
