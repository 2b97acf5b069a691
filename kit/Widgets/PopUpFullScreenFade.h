#pragma once
// A full-screen fade pop-up for screen changes: it fades in over the screen, hands over while the
// screen is covered, fades out and closes. Its animation states are played from their start on
// layer 0, as every pop-up plays its states. Main thread only.

#include <functional>
#include <string_view>

#include "sdk/core/UI/PopUpBase.h"

namespace ZRGameplay {

class PopUpFullScreenFade : public ZRCore::UI::PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpFullScreenFade";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_FADEIN = "FadeIn";
    static constexpr std::string_view ANIM_FADEOUT = "FadeOut";

    using Callback = std::function<void()>;

    // Fades in, calls afterFadeInCallback, fades out, then calls finishedCallBack and closes with
    // the closing sound. Ignored while a fade of this kind runs: its callbacks are never called.
    void DoFade(Callback afterFadeInCallback, Callback finishedCallBack = {});
    // Fades in only; afterFadeInCallback is called when it has.
    void DoUpFade(Callback afterFadeInCallback);
    // Fades out, calls afterFadeInCallback, then closes with the closing sound, or without close
    // removes the pop-up at once, with no outro.
    void DoDownFade(Callback afterFadeInCallback, bool close = true);

private:
    bool m_doingFade = false;
};

}  // namespace ZRGameplay
