/*
 * Holds weakly tracked members and enforces the one-on rule over them. Queries and switch-offs go
 * through Members, which filters the raw list on each call, so stale entries in m_toggles do no
 * harm. Toggle::Set calls in when a toggle goes on, and TurnOffAllBut calls back into the other
 * toggles' setters.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ui/Toggle.h"

namespace engine::ui {

bool ToggleGroup::AnyTogglesOn() const {
    const auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* toggle) { return toggle->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) { TurnOffAllBut(nullptr, sendCallback); }

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool sendCallback) { TurnOffAllBut(&toggle, sendCallback); }

void ToggleGroup::TurnOffAllBut(const Toggle* keep, bool sendCallback) {
    // Switching off is allowed meanwhile, so that the last toggle turned off does not spring back on.
    const bool allowed = std::exchange(m_allowSwitchOff, true);
    // Members returns a separate list, so a callback that registers or unregisters a toggle does
    // not disturb this loop. Toggles already off return early from Set and raise nothing.
    for (Toggle* toggle : Members())
        if (toggle != keep) sendCallback ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    m_allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end()) m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    // Entries whose toggle is gone are swept out on the same pass.
    std::erase_if(m_toggles, [&toggle](const Ref<Toggle>& member) { return member == &toggle || !member; });
}

// The registered toggles that still live and still name this group.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& toggle : m_toggles)
        if (toggle && toggle->group() == this) members.push_back(toggle.Get());
    return members;
}

}  // namespace engine::ui
