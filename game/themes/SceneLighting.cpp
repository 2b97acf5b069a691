/*
 * Applies the active lighting in two steps that SetUpLights runs in order. The first sets the
 * surroundings and turns fog off, the second applies the lighting's fog and the main light; run
 * the other way round, fog would end up off.
 */
#include "game/themes/SceneLighting.h"

#include "game/themes/ThemeManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/render/RenderSettings.h"

void SceneLighting::SetUpLights() {
    UpdateSceneLighting();
    SetupFPCLighting();
}

void SceneLighting::UpdateSceneLighting() {
    const auto& lighting = ThemeManager::Instance()->activeLightingData();
    if (!lighting) return;
    lighting->ApplyLightingSettings();
    engine::RenderSettings::SetFog(false);
}

void SceneLighting::SetupFPCLighting() {
    const auto& lighting = ThemeManager::Instance()->activeLightingData();
    if (!lighting) return;
    LightingRenderSettings::ApplySun(m_mainSceneLight.Get());
    lighting->ApplyFogSettings();
    engine::Light* light = m_mainSceneLight.Get();
    // Checked only after the fog is applied, so a scene without a main light still gets its fog.
    if (!light) return;
    light->SetIntensity(lighting->sceneLightIntensity);
    light->SetColor(lighting->sceneLightColour);
    const engine::Vector3& euler = lighting->sceneLightRotation;
    light->transform()->SetRotation(engine::QuaternionMath::Euler(euler.x, euler.y, euler.z));
    light->SetShadowStrength(lighting->shadowStrength);
}
