/*
 * Listens for the end of frame rendering while enabled, and draws only when the camera on its own
 * object is among those rendered.
 */
#include "game/presentation/line.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Graphics.h"

void line::OnEnable() {
    m_frameRendered = engine::RenderPipelineManager::endFrameRendering().Subscribe(
        [this](const engine::RenderPipelineManager::CameraList& cameras) { OnFrameRendered(cameras); });
}

void line::OnDisable() {
    // The handler captures this object and would go on drawing while disabled.
    m_frameRendered.Reset();
    _material.reset();
}

void line::OnFrameRendered(const engine::RenderPipelineManager::CameraList& cameras) {
    const engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera && std::ranges::find(cameras, camera) != cameras.end()) OnRenderImage(*camera);
}

void line::OnRenderImage(const engine::Camera& camera) {
    if (!shader) return;
    // Kept until the effect is disabled, so a different shader set meanwhile does not replace it.
    if (!_material) _material = std::make_shared<engine::Material>(shader->name);
    // Passed on every draw, so a changed setting shows the next time.
    _material->SetFloat(LINE_WIDTH, lineWidth);
    _material->SetFloat(HARDNESS, hardness);
    _material->SetFloat(SPEED, displacementSpeed);
    engine::Graphics::Blit(camera, _material);
}
