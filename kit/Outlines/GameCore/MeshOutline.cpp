/*
 * Hooks the outline drawing into the render pipeline: the start of a frame's rendering draws for
 * its cameras, and the end makes the baked meshes available again. Both subscriptions last from
 * OnEnable to OnDisable.
 */
#include "kit/Outlines/GameCore/MeshOutline.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace ZRGameCore {

// Mesh renderers listed without a mesh are dropped here; skinned ones stay, and ShouldDraw passes
// over them when they have none.
void MeshOutline::PopulateRendererList() {
    m_renderDatas = CollectRenderDatas(true);
    std::erase_if(m_renderDatas, [](const RenderData& entry) {
        return !entry.sharedMesh && dynamic_cast<const engine::MeshRenderer*>(entry.renderer.Get());
    });
}

void MeshOutline::RenderMeshOutline(const engine::RenderPipelineManager::CameraList& cameras) { DrawOutlines(cameras); }

void MeshOutline::OnEnable() {
    m_beginFrame = engine::RenderPipelineManager::beginFrameRendering().Subscribe(
        [this](const engine::RenderPipelineManager::CameraList& cameras) { RenderMeshOutline(cameras); });
    // The counter is shared by all instances, so it restarts only after the frame's drawing;
    // several enabled instances just set the same zero.
    m_endFrame = engine::RenderPipelineManager::endFrameRendering().Subscribe(
        [](const engine::RenderPipelineManager::CameraList&) { s_shared.Get().nextBakedMeshAvailable = 0; });
}

void MeshOutline::OnDisable() {
    m_beginFrame.Reset();
    m_endFrame.Reset();
}

void MeshOutline::OnMaterialsMissing() {
    engine::Debug::LogError("Shaders were not found in the resources path MeshOutline/Materials/");
}

// Visible covers enabled and on an active object.
bool MeshOutline::ShouldDraw(const RenderData& entry) const { return entry.sharedMesh && entry.renderer->isVisible(); }

}  // namespace ZRGameCore
