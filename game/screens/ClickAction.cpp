/*
 * Ties a button's click subscription to a component on the button's own object.
 */
#include "game/screens/ClickAction.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

void ClickAction::Bind(engine::ui::Button& button, std::function<void()> action) {
    // A new component for each call, so one binding never replaces another's subscription.
    button.gameObject()->AddComponent<ClickAction>()->m_click = button.onClick().Subscribe(std::move(action));
}
