#pragma once

#include <string>

#include "platform/engine/maths/Color.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderSettings.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

// What a lighting mood sets on the engine's render settings: the skybox, the sun, the ambient
// light, the reflections and the fog.
struct LightingRenderSettings {
    engine::ResourceRef<engine::Material> skybox;
    std::string sunSourceName;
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

    // Remembers the object as the sun and takes its name; null changes nothing.
    void SetSun(const engine::GameObject* go);
    static void ApplySun(engine::Light* light) noexcept;
    // Skybox, ambient and reflections.
    void ApplyLightingSettings() const;
    void ApplyFogSettings() const;

    ZR_FIELDS(skybox, sunSourceName, ambientMode, ambientSkyColor, ambientEquatorColor, ambientGroundColor,
              ambientIntensity, reflectionMode, reflectonResolution, reflectionIntensity, reflectionBounces, fogEnabled,
              fogColor, fogMode, fogStart, fogEnd)
};
