#pragma once

#include <string_view>

// The interrogation play mode's scene (LevelManager::INTERROGATION_SCENE): the play mode with the
// place the stopped car parks, the camera's attach point, the night light, the parent of the
// theme's set and the officer's camera rig that walks up to the car. The set stands off the road,
// so the parked car meets no traffic. It is removable: it goes when the game returns to the patrol.
class InterrogationScene {
public:
    // The walk-up states of the camera rig.
    static constexpr std::string_view RIG_ANIMATOR = "Animators/PoliceCamera";

    InterrogationScene() = delete;

    // Also registers the themes' sets. Registering again replaces the earlier builders.
    static void Register();
};
