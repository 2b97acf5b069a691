/*
 * Switches the look of one key slot: spending and showing a key toggle the whole object, while the
 * locked, unlocked and awarded states are animations started through Play.
 */
#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"

#include "platform/engine/GameObject.h"
#include "sdk/core/UI/AnimatorHelper.h"

void PrizeBoxKeyUIElement::SetAnimatorHelper(AnimatorHelper* animatorHelper) noexcept {
    m_animatorHelper = animatorHelper;
}

void PrizeBoxKeyUIElement::Locked() { Play(ANIM_KEY_LOCKED); }

void PrizeBoxKeyUIElement::Unlocked() { Play(ANIM_KEY_UNLOCKED); }

void PrizeBoxKeyUIElement::Awarded() { Play(ANIM_KEY_AWARDED); }

// Hides the object itself instead of playing a state, so ShowKey must run before the slot is seen
// again.
void PrizeBoxKeyUIElement::UseKey() { gameObject()->SetActive(false); }

void PrizeBoxKeyUIElement::ShowKey() { gameObject()->SetActive(true); }

void PrizeBoxKeyUIElement::Play(std::string_view state) {
    if (m_animatorHelper) m_animatorHelper->Play(state);
}
