#pragma once
// The interrogation scene's camera rig: walks the officer up to the stopped car with the
// animation of the car's body type.

#include <functional>
#include <string_view>

#include "game/patrol/Car.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;

class PoliceCameraController : public engine::MonoBehaviour {
public:
    static constexpr const char* ANIM_CAMERAPOS_TOTRUCK = "CameraPos-ToCar";
    static constexpr const char* ANIM_CAMERAPOS_TOCARSEDAN = "CameraPos-ToCarSedan";
    static constexpr const char* ANIM_CAMERAPOS_TOCARPOLICE = "CameraPos-ToCarPolice";
    static constexpr const char* ANIM_CAMERAPOS_TOCARVARIANT11 = "CameraPos-ToCarVariant11";
    static constexpr const char* ANIM_CAMERAPOS_TOCARSUV = "CameraPos-ToCarSUV";
    static constexpr const char* ANIM_CAMERAPOS_TOCARVARIANT3 = "CameraPos-ToCarVariant3";
    static constexpr const char* ANIM_CAMERAPOS_TOCARVARIANT2 = "CameraPos-ToCarVariant2";

    // Template settings.
    void SetAnimatorHelper(AnimatorHelper* helper) noexcept;

    void PlayWalkInAnimation(Car::CarTypes type, std::function<void()> onComplete);
    // The walk-in state of a body type; a type outside the table walks to a truck.
    [[nodiscard]] static std::string_view WalkInState(Car::CarTypes type) noexcept;

private:
    engine::Ref<AnimatorHelper> m_animatorHelper;
};
