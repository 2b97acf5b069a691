#pragma once

// The highway chase's scene (LevelManager::CHASE_SCENE). For now it holds only the chase play mode,
// to which the chase driving reports the catch and each collision.
class ChaseScene {
public:
    ChaseScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
