#pragma once

#include <string_view>

// The template of the patrol screen (GameScreenManager's PATROLMINIGAMESCREEN), registered with the
// engine: a touch area over the whole screen behind the controls, which the scanner's and the
// pedal's sticks listen to; the top bar and the upgrade button; the accelerator pedal; the
// decision buttons in their pop-up group, the pull-over and ram buttons under their tool locks;
// the chase, robber and VIP offers; the driver panel; and the money-truck reward effect.
class PatrolGameScreenTemplate {
public:
    // The animator controller records it plays.
    static constexpr std::string_view SCREEN_ANIMATOR = "Animators/PatrolGameScreen";
    static constexpr std::string_view PA_BUTTON_ANIMATOR = "Animators/PAButton";
    static constexpr std::string_view DECISION_BUTTON_ANIMATOR = "Animators/DecisionButton";
    static constexpr std::string_view DRIVER_INFO_ANIMATOR = "Animators/DriverInfo";
    static constexpr std::string_view PEDAL_ANIMATOR = "Animators/PedalButton";
    static constexpr int DRIVER_INFO_LINES = 4;

    PatrolGameScreenTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
