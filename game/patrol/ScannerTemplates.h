#pragma once

#include <string_view>

// The plate scanner and the pull-over bubble as they sit on the player's patrol car, and what the
// traffic cars need to be scanned: each plate gets a trigger the scanner's sphere cast finds.
class ScannerTemplates {
public:
    static constexpr std::string_view SCANNER = "Patrol/Scanner";
    static constexpr std::string_view PULL_OVER_BUBBLE = "Patrol/PullOverBubble";
    // The scanner's animator states, with the seconds each lasts.
    static constexpr float INTRO_TIME = 0.25f;
    static constexpr float FADE_TIME = 0.25f;

    ScannerTemplates() = delete;

    // Registers the scanner and bubble templates and extends the patrol-car and traffic-car
    // templates registered before: call it right after those are registered, once per registration.
    static void Register();
};
