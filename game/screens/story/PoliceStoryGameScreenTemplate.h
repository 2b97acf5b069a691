#pragma once
// The template of the story screen (the path of POLICE_STORY_GAME_SCREEN) and of its parts that
// are made per level, registered with the engine: the top bar with the level number and the
// stage pips, the stage buttons above the taser offer at the bottom, the taser's reticule with
// its fire button and first-use hint, and the fail panel. Every button carries its localised
// caption, by which a player (and the terminal and the bot) finds it.

#include <string_view>

class PoliceStoryGameScreenTemplate {
public:
    static constexpr std::string_view STAGE_BUTTONS = "Prefabs/UI/PoliceStoryStageButtons";
    static constexpr std::string_view STAGE_PIP = "Prefabs/UI/PoliceStoryStagePip";

    PoliceStoryGameScreenTemplate() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};
