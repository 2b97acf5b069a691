#pragma once

#include <string_view>

// The city map's scene (LevelManager::CITY_MAP): the play mode over a grid of roads (the
// navigation mesh), its orthographic camera that the player drags, the four element managers
// with the crime, cop-car and coin templates, three territories behind walls, and the money
// tutorial's overlay. It lies far from the road of the patrol. It is removable.
class CityMapScene {
public:
    static constexpr std::string_view CRIME_TEMPLATE = "Prefabs/CityMap/CityCrime";
    static constexpr std::string_view COP_CAR_TEMPLATE = "Prefabs/CityMap/CopCar";
    static constexpr std::string_view MONEY_TEMPLATE = "Prefabs/CityMap/Money";
    static constexpr std::string_view CRIME_ANIMATOR = "Animators/CrimeIcon";
    static constexpr std::string_view MONEY_ANIMATOR = "Animators/Money";
    static constexpr std::string_view ZONE_ANIMATOR = "Animators/ZoneWall";
    // Above every camera location of the game, so that the map's camera shows while it is open.
    static constexpr int CAMERA_PRIORITY = 10;
    // Draws the tutorial over the game's screens.
    static constexpr int TUTORIAL_SORTING_ORDER = 50;

    CityMapScene() = delete;

    // Also registers the element templates. Registering again replaces the earlier builders.
    static void Register();
};
