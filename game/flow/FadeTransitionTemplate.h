#pragma once

#include <string_view>

// The template of the game's fade pop-up, registered with the engine under its resource path: a
// black full-screen cover that plays the fade states of its controller record besides the pop-ups'
// "Intro" and "Outro".
class FadeTransitionTemplate {
public:
    static constexpr std::string_view PATH = "Prefabs/Popups/PopUpFadeTransition";
    // The animator controller record the fade plays.
    static constexpr std::string_view ANIMATOR = "Animators/PopUpFadeTransition";

    FadeTransitionTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
