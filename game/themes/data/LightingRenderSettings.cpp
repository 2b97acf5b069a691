/*
 * Copies one stored lighting mood into the engine's global RenderSettings. The sun, the lighting
 * and the fog go through separate calls, so a mood is fully in effect only once each of them has
 * run.
 */
#include "game/themes/data/LightingRenderSettings.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Light.h"

using engine::RenderSettings;

void LightingRenderSettings::SetSun(const engine::GameObject* go) {
    if (go) sunSourceName = go->name();
}

void LightingRenderSettings::ApplySun(engine::Light* light) noexcept { RenderSettings::SetSun(light); }

void LightingRenderSettings::ApplyLightingSettings() const {
    const auto material = skybox.Get();
    // Without a loaded material an empty name is written, so the skybox name of the previous mood
    // does not stay behind.
    RenderSettings::SetSkybox(material ? material->name : std::string());
    RenderSettings::SetAmbientMode(ambientMode);
    RenderSettings::SetAmbientSkyColor(ambientSkyColor);
    RenderSettings::SetAmbientEquatorColor(ambientEquatorColor);
    RenderSettings::SetAmbientGroundColor(ambientGroundColor);
    RenderSettings::SetAmbientIntensity(ambientIntensity);
    RenderSettings::SetDefaultReflectionMode(reflectionMode);
    RenderSettings::SetDefaultReflectionResolution(reflectonResolution);
    RenderSettings::SetReflectionIntensity(reflectionIntensity);
    RenderSettings::SetReflectionBounces(reflectionBounces);
}

void LightingRenderSettings::ApplyFogSettings() const {
    // The colour, mode and distances below are written even when fog is off.
    RenderSettings::SetFog(fogEnabled);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogMode(fogMode);
    RenderSettings::SetFogStartDistance(fogStart);
    RenderSettings::SetFogEndDistance(fogEnd);
}
