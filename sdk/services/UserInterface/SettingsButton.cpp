/*
 * Subscribes to the button beside it on waking, so that each click shows the settings pop-up by
 * its prefab name; without a button, OnPress must be called directly.
 */
#include "sdk/services/UserInterface/SettingsButton.h"

#include "platform/engine/ui/Button.h"
#include "sdk/services/UserInterface/SettingsPopUp.h"

namespace ZRUserInterface {

void SettingsButton::OnPress() {
    ZRCore::UI::PopUpBase::ShowPopup<SettingsPopUp>(SettingsPopUp::PREFAB_NAME, {}, false);
}

void SettingsButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) m_click = button->onClick().Subscribe([this] { OnPress(); });
}

}  // namespace ZRUserInterface
