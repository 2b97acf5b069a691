/*
 * Switches the roof lights by playing one of two animator states, both through one guarded helper.
 */
#include "game/patrol/PoliceLightController.h"

#include "sdk/core/UI/AnimatorHelper.h"

void PoliceLightController::SetAnimatorHelper(AnimatorHelper* helper) noexcept { m_animatorHelper = helper; }

void PoliceLightController::TurnOnLights() { Play(ANIM_LIGHTS01); }
void PoliceLightController::TurnOffLights() { Play(ANIM_LIGHTS_IDLE); }

void PoliceLightController::Play(const char* state) {
    // Held in a local so the check and the call use the same pointer.
    AnimatorHelper* helper = m_animatorHelper.Get();
    if (!helper || !helper->GetAnimator()) return;
    helper->Play(state);
}
