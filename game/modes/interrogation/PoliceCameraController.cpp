/*
 * Picks the walk-in animation state for a car's body type and plays it through the rig's
 * AnimatorHelper. The completion callback carries the interrogation on to the driver's look, so it
 * is passed to the helper or, without one, run at once.
 */
#include "game/modes/interrogation/PoliceCameraController.h"

#include <utility>

#include "sdk/core/UI/AnimatorHelper.h"

void PoliceCameraController::SetAnimatorHelper(AnimatorHelper* helper) noexcept { m_animatorHelper = helper; }

void PoliceCameraController::PlayWalkInAnimation(Car::CarTypes type, std::function<void()> onComplete) {
    AnimatorHelper* helper = m_animatorHelper.Get();
    if (!helper) {
        // Without a rig to walk there is nothing to wait for.
        if (onComplete) onComplete();
        return;
    }
    helper->Play(WalkInState(type), std::move(onComplete));
}

std::string_view PoliceCameraController::WalkInState(Car::CarTypes type) noexcept {
    switch (type) {
        case Car::CarTypes::SEDAN: return ANIM_CAMERAPOS_TOCARSEDAN;
        case Car::CarTypes::SUV: return ANIM_CAMERAPOS_TOCARSUV;
        case Car::CarTypes::POLICE: return ANIM_CAMERAPOS_TOCARPOLICE;
        case Car::CarTypes::CARTWO: return ANIM_CAMERAPOS_TOCARVARIANT2;
        case Car::CarTypes::CARTHREE: return ANIM_CAMERAPOS_TOCARVARIANT3;
        case Car::CarTypes::CARELEVEN: return ANIM_CAMERAPOS_TOCARVARIANT11;
        // Trucks have no case of their own and arrive here with every other unlisted type, so a
        // new body type gets this approach until it is given a case.
        default: return ANIM_CAMERAPOS_TOTRUCK;
    }
}
