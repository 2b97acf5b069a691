#pragma once

#include <array>
#include <string_view>

// The scenes of the story levels, one per level, named as the levels' policeScene names them. For
// now each holds only the story play mode's shell, which is not removable: the level manager
// reuses the story scene when it returns to the story play mode.
class PoliceStoryScene {
public:
    static constexpr std::array<std::string_view, 10> SCENES = {
        "ps_level_cemetery",  "ps_level_chase",  "ps_level_construction", "ps_level_heist", "ps_level_hostage",
        "ps_level_paramedic", "ps_level_pickup", "ps_level_pool",         "ps_level_tank",  "ps_level_ufo"};

    PoliceStoryScene() = delete;

    // Registering again replaces the earlier builders.
    static void Register();
};
