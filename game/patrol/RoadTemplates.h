#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

// The road chunk templates the themes' lane sets name, each theme with its own: straight stretches
// whose start and end markers are CHUNK_SPAN apart, with their lane markers LANE_WIDTH apart around
// the centre. Each has street lights that the lighting switches on or off, a road surface that
// takes the lighting's road material, and its theme's roadside scenery.
class RoadTemplates {
public:
    static constexpr std::string_view TWO_LANES_STRAIGHT = "Roads/CityTwoLanesStraight";
    static constexpr std::string_view TWO_LANES_JUNCTION = "Roads/CityTwoLanesJunction";
    static constexpr std::string_view THREE_LANES_STRAIGHT = "Roads/CityThreeLanesStraight";
    static constexpr float CHUNK_SPAN = 100.0f;
    static constexpr float LANE_WIDTH = 3.5f;
    // The city surface's material until a lighting gives its own.
    static constexpr std::string_view ROAD_MATERIAL = "Materials/CityRoad";

    RoadTemplates() = delete;

    // Registering again replaces the earlier builders.
    static void Register();
    // A road surface under root with the material, which takes the lighting's road material
    // before its first frame.
    static void AddRoadSurface(engine::GameObject& root, std::string_view material);
};
