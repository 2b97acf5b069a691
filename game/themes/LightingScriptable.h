#pragma once

#include <string>

#include "game/themes/LightingType.h"
#include "platform/engine/Color.h"
#include "platform/engine/MathTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/ResourceRef.h"
#include "platform/engine/Template.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderSettings.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

// One lighting mood: the render settings, fog, the scene's main light, the distant skyline and
// the road material it goes with.
struct LightingScriptable {
    engine::ResourceRef<engine::Material> skybox;
    engine::ResourceRef<engine::Template> skyline;  // built under the game's skyline parent
    std::string sunSourceName;
    LightingType lightingType = LightingType::DAY;
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    engine::Color ambientSkyColor;
    engine::Color ambientEquatorColor;
    engine::Color ambientGroundColor;
    float ambientIntensity = 1.0f;
    engine::DefaultReflectionMode reflectionMode = engine::DefaultReflectionMode::Skybox;
    int reflectonResolution = 128;
    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;
    bool fogEnabled = false;
    engine::Color fogColor;
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float sceneLightIntensity = 1.0f;
    engine::Color sceneLightColour;
    engine::Vector3 sceneLightRotation{0.0f, 0.0f, 0.0f};  // Euler angles, degrees
    bool headlightsAndStreetLights = false;
    engine::Color playerShadowColour;
    float shadowStrength = 0.708f;
    engine::ResourceRef<engine::Material> roadMaterial;

    // Remembers the object as the sun and takes its name; null changes nothing.
    void SetSun(const engine::GameObject* go);
    static void ApplySun(engine::Light* light) noexcept;
    // Skybox, ambient and reflections.
    void ApplyLightingSettings() const;
    void ApplyFogSettings() const;

    ZR_FIELDS(skybox, skyline, sunSourceName, lightingType, ambientMode, ambientSkyColor, ambientEquatorColor,
              ambientGroundColor, ambientIntensity, reflectionMode, reflectonResolution, reflectionIntensity,
              reflectionBounces, fogEnabled, fogColor, fogMode, fogStart, fogEnd, sceneLightIntensity,
              sceneLightColour, sceneLightRotation, headlightsAndStreetLights, playerShadowColour, shadowStrength,
              roadMaterial)
};
