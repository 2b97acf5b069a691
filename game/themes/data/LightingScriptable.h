#pragma once

#include "game/themes/data/LightingRenderSettings.h"
#include "game/themes/data/LightingType.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"
#include "platform/engine/render/Material.h"

// One lighting mood of a theme: the render settings, the scene's main light, the distant skyline,
// the street lights and the road material it goes with.
struct LightingScriptable : LightingRenderSettings {
    engine::ResourceRef<engine::Template> skyline;  // built under the game's skyline parent
    LightingType lightingType = LightingType::DAY;
    float sceneLightIntensity = 1.0f;
    engine::Color sceneLightColour;
    engine::Vector3 sceneLightRotation{0.0f, 0.0f, 0.0f};  // Euler angles, degrees
    bool headlightsAndStreetLights = false;
    engine::Color playerShadowColour;
    float shadowStrength = 0.708f;
    engine::ResourceRef<engine::Material> roadMaterial;

    ZR_FIELDS_WITH_BASE(LightingRenderSettings, skyline, lightingType, sceneLightIntensity, sceneLightColour,
                        sceneLightRotation, headlightsAndStreetLights, playerShadowColour, shadowStrength, roadMaterial)
};
