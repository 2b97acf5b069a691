#pragma once

// The template of the start screen, registered with the engine under the screen's resource path: a
// full-screen touch area whose press is the play tap, the "Tap to start" hint, the shop's button
// with its badges (an affordable cosmetic, an affordable random unlock), the city-map button
// (hidden until its own rules show it), the patrol and story decorations, and the forced look at
// the shop's button, hidden until it is due.
class StartScreenTemplate {
public:
    StartScreenTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
