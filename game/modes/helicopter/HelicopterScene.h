#pragma once

// The helicopter chase's scene of VIP levels (LevelManager::VIP_SCENE). For now it holds only the
// play mode's shell.
class HelicopterScene {
public:
    HelicopterScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
