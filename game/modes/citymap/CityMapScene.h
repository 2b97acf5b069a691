#pragma once

// The city map's scene (LevelManager::CITY_MAP). For now it holds only the play mode's shell; its
// start keeps the current screen, as the city map shows its own.
class CityMapScene {
public:
    CityMapScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
