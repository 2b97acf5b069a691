/*
 * Spells out engine tags as compile-time text, so a tag check compares against one shared constant
 * rather than a literal typed at each place.
 */
#pragma once

#include <string_view>

// The engine project's tag names, as code compares them.
struct Tags {
    // The text, not the constant's name, is what counts in a comparison, and case matters: AICAR
    // holds "AICar", so writing "AICAR" in code would not match it.
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
    static constexpr std::string_view FX_TEMPORAIRE = "FX_Temporaire";
    static constexpr std::string_view AICAR = "AICar";
    static constexpr std::string_view END_OF_LEVEL = "EndOfLevel";
    static constexpr std::string_view STOP_AREA = "StopArea";
    static constexpr std::string_view HOOK = "Hook";
    static constexpr std::string_view JOYSTICK = "Joystick";
    static constexpr std::string_view RELEASE_BUTTON = "ReleaseButton";
    static constexpr std::string_view CRANE_UP_BUTTON = "CraneUpButton";
    static constexpr std::string_view LEVER = "Lever";
    static constexpr std::string_view SLOW_AREA = "SlowArea";
};
