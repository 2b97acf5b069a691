#pragma once

#include <string_view>

// The roadside sets of the interrogation, one per theme, as the themes name them: the verge the
// stopped car is parked on, its surface in the lighting's road material, and the theme's scenery
// beside it, on the far side from the officer.
class InterrogationEnvironmentTemplates {
public:
    static constexpr std::string_view CITY = "Interrogation/CityEnvironment";
    static constexpr std::string_view COAST = "Interrogation/CoastEnvironment";
    static constexpr std::string_view WINTER = "Interrogation/WinterEnvironment";
    static constexpr float SCENERY_OFFSET = 4.0f;  // to the side of the parked car

    InterrogationEnvironmentTemplates() = delete;

    // Registering again replaces the earlier builders.
    static void Register();
};
