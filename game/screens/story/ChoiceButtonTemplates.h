#pragma once

#include <string_view>

// The templates of the story choice buttons, one per button style, which the asset config names:
// a coloured button with a centred label, whose choice the choice panel sets from the decision.
class ChoiceButtonTemplates {
public:
    static constexpr std::string_view BLUE = "Prefabs/UI/ChoiceButtonBlue";

    ChoiceButtonTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};
