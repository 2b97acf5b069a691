#pragma once
// The scene an ad creative of the game is recorded from: a driver acts out a scripted timeline
// while the recording finger is held, a hint shows while it is lifted, and the timeline's end
// raises the capture's level-complete event, whose screen plays the capture again. The game's own
// flow never loads it: a capture is started by loading the scene by name.

#include <string_view>

class CPICaptureScene {
public:
    static constexpr std::string_view NAME = "CPICapture";
    static constexpr std::string_view FTUE_ANIMATOR = "Animators/CPIFTUE";
    static constexpr std::string_view ACTOR_ANIMATOR = "Animators/Character";
    static constexpr std::string_view LEVEL_COMPLETE_SIGNAL = "LevelComplete";
    // Seconds of the scripted timeline, and of the ease between playing and stopped.
    static constexpr double TIMELINE_SECONDS = 8.0;
    static constexpr float PLAY_STOP_SECONDS = 0.5f;

    CPICaptureScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
