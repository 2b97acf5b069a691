#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/render/Light.h"
#include "sdk/base/Utils/MonoSingleton.h"

// Applies the theme manager's active lighting to the render settings and the scene's main light.
// Without an active lighting nothing changes.
class SceneLighting : public ZRCore::Utils::MonoSingleton<SceneLighting> {
public:
    // Scene setting: the main directional light.
    void SetMainSceneLight(engine::Light* light) noexcept { m_mainSceneLight = light; }

    void SetUpLights();
    // Skybox, ambient and reflections; fog off until SetupFPCLighting applies the lighting's own.
    void UpdateSceneLighting();
    // The main light as the sun, the fog, and the light's intensity, colour, rotation and shadow.
    void SetupFPCLighting();

private:
    engine::Ref<engine::Light> m_mainSceneLight;
};
