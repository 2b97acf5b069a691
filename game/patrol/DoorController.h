#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;

// The driver's window of a car, lowered for the interrogation.
class DoorController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_WINDOWDOWN = "WindowDown";
    static constexpr std::string_view ANIM_WINDOWUP = "WindowUp";

    // onComplete runs when the animation ends, at once without an animator helper.
    void OpenWindow(std::function<void()> onComplete);
    void CloseWindow(std::function<void()> onComplete);

protected:
    void Awake() override;

private:
    void PlayWindow(std::string_view animation, std::function<void()> onComplete);

    engine::Ref<AnimatorHelper> m_animatorHelper;
};
