#pragma once
// The scenes of the story levels, one per level, each named as its level's policeScene names it.
// A scene's root holds the play mode, the level root and the timeline player; below it stand the
// officer and the suspect whose timelines play each stage (an idle, a pass and a fail timeline,
// and on the stage that offers the taser a taser and a taser-end timeline), the wasted countdown
// that the fail timelines' end calls, the first-person aim camera with its taser, and the
// suspect's taser target. A scene is kept (not removable): the level manager replays it for the
// same level.

#include <string>
#include <string_view>

class PoliceStoryScene {
public:
    static constexpr std::string_view CHARACTER_ANIMATOR = "Animators/StoryCharacter";
    // The signal at a fail timeline's end that fails the stage.
    static constexpr std::string_view WASTED_SIGNAL = "Wasted";

    PoliceStoryScene() = delete;

    // Also registers the story screen's templates. Registering again replaces the earlier builders.
    static void Register();
    // One story scene of that many stages, the stage at taserStage offering the taser.
    static void RegisterScene(std::string name, int stages, int taserStage);
};
