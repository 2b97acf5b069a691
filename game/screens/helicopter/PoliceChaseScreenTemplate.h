#pragma once

// The helicopter chase's screen template: the aiming group with the crosshair fill, the road-block
// button, the end group and the continue button.
class PoliceChaseScreenTemplate {
public:
    PoliceChaseScreenTemplate() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
