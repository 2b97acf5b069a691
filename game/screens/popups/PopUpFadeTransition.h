#pragma once
// The game's fade through black for screen changes: it fades in over the screen, runs the caller's
// screen change while the screen is covered, fades out, reports the end and closes. Every fade
// opens its own pop-up, from the plain or the cloud template. Main thread only.

#include <functional>
#include <string_view>

#include "platform/engine/Ref.h"
#include "sdk/core/UI/PopUpBase.h"

namespace ZRCore::UI {
class UIAnimator;
}

class PopUpFadeTransition : public ZRCore::UI::PopUpBase {
public:
    static constexpr std::string_view PATH = "Prefabs/Popups/PopUpFadeTransition";
    static constexpr std::string_view CLOUD_PATH = "Prefabs/Popups/PopUpCloudTransition";
    static constexpr std::string_view ANIM_FADEIN = "FadeIn";
    static constexpr std::string_view ANIM_FADEOUT = "FadeOut";
    static constexpr std::string_view ANIM_IDLE = "Idle";

    using Callback = std::function<void()>;

    // Opens a pop-up of the template on the gameplay canvas and fades through it. Without the
    // template or the canvas both actions run at once, so no flow stalls on a missing screen.
    static void FadeThrough(std::string_view path, Callback afterFadeInCallback, Callback finishedCallBack = {});

    // Template data: the animator that plays the fade states.
    void SetAnimator(ZRCore::UI::UIAnimator* animator) noexcept;

    // Fades in, runs afterFadeInCallback, fades out, runs finishedCallBack and closes with the close
    // sound. Ignored while a fade of this pop-up runs: then neither action ever runs.
    void DoFade(Callback afterFadeInCallback, Callback finishedCallBack = {});

private:
    // Without an animator the step follows at once.
    void Play(std::string_view state, Callback then);

    engine::Ref<ZRCore::UI::UIAnimator> m_animator;
    bool m_doingFade = false;
};
