#pragma once

// The driving-licence check's scene (LevelManager::LICENSE_SCENE). For now it holds only the play
// mode's shell; its start keeps the interrogation screen, which carries the check's decisions.
class LicenseScene {
public:
    LicenseScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
