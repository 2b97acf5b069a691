#pragma once

// The template of the start screen, registered with the engine under the screen's resource path: a
// full-screen touch area whose press is the play tap, the "Tap to start" hint, the shop's button,
// the city-map button (hidden until its own rules show it) and the patrol and story decorations.
class StartScreenTemplate {
public:
    StartScreenTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
