#pragma once

// The template of the start screen shown over the city map, registered with the engine under the
// screen's resource path: a full-screen "Tap to start" button over the map and the money counter.
class StartScreenVariantTemplate {
public:
    StartScreenVariantTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
