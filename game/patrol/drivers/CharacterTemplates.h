#pragma once

#include <string_view>

// The driver character templates: one under "Characters/" for every character record there, with
// the character animator, a head and a seatbelt.
class CharacterTemplates {
public:
    static constexpr std::string_view FOLDER = "Characters";
    static constexpr std::string_view ANIMATOR = "Animators/Character";

    CharacterTemplates() = delete;

    // Registering again replaces the earlier builders.
    static void Register();
};
