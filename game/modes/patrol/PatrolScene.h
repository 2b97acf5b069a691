#pragma once

// The patrol play mode's scene (LevelManager::PATROL_SCENE): the patrol shell, the road and the
// traffic. It is not removable: an ordinary clean-up keeps it for the return from the other play
// modes.
class PatrolScene {
public:
    PatrolScene() = delete;

    // Also registers the road chunk and car templates. Registering again replaces the earlier builders.
    static void Register();
};
