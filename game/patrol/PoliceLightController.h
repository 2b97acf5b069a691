#pragma once
// The roof-light animator of the patrol car.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;

class PoliceLightController : public engine::MonoBehaviour {
public:
    static constexpr const char* ANIM_LIGHTS_IDLE = "Lights_Idle";
    static constexpr const char* ANIM_LIGHTS01 = "Lights01";

    // Template settings.
    void SetAnimatorHelper(AnimatorHelper* helper) noexcept;

    // Both do nothing while the helper holds no animator.
    void TurnOnLights();
    void TurnOffLights();

private:
    void Play(const char* state);

    engine::Ref<AnimatorHelper> m_animatorHelper;
};
