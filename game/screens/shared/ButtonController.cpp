/*
 * Maps a button state to whether the button can be pressed and which animation it plays. SetState
 * gets both from LookOf, applies them to the parts that exist and remembers the state, so a
 * repeated request is skipped.
 */
#include "game/screens/shared/ButtonController.h"

#include "platform/engine/Animator.h"
#include "platform/engine/ui/Button.h"

namespace {

struct StateLook {
    bool interactable;
    const char* animation;
};

StateLook LookOf(ButtonController::ButtonStates state) {
    switch (state) {
        case ButtonController::ButtonStates::DEACTIVATED:
            return {false, ButtonController::STATE_DEACTIVATED};
        case ButtonController::ButtonStates::PULSE:
            return {true, ButtonController::STATE_PULSE};
        case ButtonController::ButtonStates::ACTIVE:
            // Active takes the return after the switch, which also serves a value outside the
            // listed states.
            break;
    }
    return {true, ButtonController::STATE_ACTIVE};
}

}  // namespace

void ButtonController::SetParts(engine::ui::Button* button, engine::Animator* animator) noexcept {
    m_button = button;
    m_animator = animator;
}

void ButtonController::SetState(ButtonStates target, bool force) {
    // With force, the look is applied again even when the state has not changed.
    if (target == m_currentState && !force) return;
    const StateLook look = LookOf(target);
    if (auto* button = m_button.Get()) button->SetInteractable(look.interactable);
    if (auto* animator = m_animator.Get()) animator->Play(look.animation);
    m_currentState = target;
}
