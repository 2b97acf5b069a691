#pragma once

#include <string_view>

// The two templates of the fade pop-up, registered with the engine under their resource paths: a
// full-screen cover, black for the plain fade and cloud white for the cloud fade, that plays the
// fade states of one controller record besides the pop-ups' "Intro" and "Outro".
class PopUpFadeTransitionTemplates {
public:
    // The animator controller record both fades play.
    static constexpr std::string_view ANIMATOR = "Animators/PopUpFadeTransition";

    PopUpFadeTransitionTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};
