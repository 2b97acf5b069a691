#pragma once

// The highway chase's scene (LevelManager::CHASE_SCENE): the chase play mode, which works on the
// patrol's road and cars. It is removable: the return to the patrol unloads it.
class ChaseScene {
public:
    ChaseScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
