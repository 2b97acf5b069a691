#pragma once
// The outline that draws in the render step, once per camera of the frame. Its renderer list is
// collected once, by PopulateRendererList (the scene's builder calls it when the tree is made),
// and kept: it draws only the listed renderers that are visible, enabled, on an active object and
// with a mesh, and stops at a destroyed one (re-initialising every frame while it stays listed).

#include <vector>

#include "kit/Outlines/MeshOutlineBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/render/RenderPipelineManager.h"

namespace ZRGameCore {

class MeshOutline final : public ZRGameplay::MeshOutlineBase {
public:
    MeshOutline() = default;

    // The mesh renderers of the tree (inactive ones too) whose object has a mesh, then all its
    // skinned renderers.
    void PopulateRendererList();
    // One frame's drawing for these cameras.
    void RenderMeshOutline(const engine::RenderPipelineManager::CameraList& cameras);

protected:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] SharedState& Shared() const noexcept override { return s_shared.Get(); }
    void OnMaterialsMissing() override;
    [[nodiscard]] bool ShouldDraw(const RenderData& entry) const override;

private:
    ZRCore::Subscription m_beginFrame;
    ZRCore::Subscription m_endFrame;

    static inline engine::PerRun<SharedState> s_shared;
};

}  // namespace ZRGameCore
