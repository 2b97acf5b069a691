#pragma once

#include <string_view>

// The engine project's layer names, as code addresses layers.
struct Layers {
    // Names the project's own layers (from 8 on, in the order below) in the engine; the game does
    // it at start, before anything asks for a layer by name, so rays on "Car" and the other
    // named layers hit what lies on them.
    static void NameProjectLayers();

    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view TRANSPARENT_FX = "TransparentFX";
    static constexpr std::string_view IGNORE_RAYCAST = "Ignore Raycast";
    static constexpr std::string_view WATER = "Water";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view POST_PROCESSING = "PostProcessing";
    static constexpr std::string_view NUMBER_PLATE = "NumberPlate";
    static constexpr std::string_view CAR = "Car";
    static constexpr std::string_view GROUND = "Ground";
    static constexpr std::string_view TASER_TARGET = "TaserTarget";
    static constexpr std::string_view BUILDINGS = "Buildings";
    static constexpr std::string_view CITY_COP_CAR = "CityCopCar";
    static constexpr std::string_view CITY_CRIME = "CityCrime";
    static constexpr std::string_view VIPSCENE = "VIPScene";
    static constexpr std::string_view PASSPORT = "Passport";
};
