#pragma once
// The outline that draws after the frame's updates, for every camera. It collects its renderers
// anew at each initialisation from the active objects of its tree, draws every listed renderer
// that still exists, and starts again from a fresh list when one has been destroyed.

#include "kit/Outlines/MeshOutlineBase.h"
#include "platform/engine/PerRun.h"

namespace ZRGameplay {

class MeshOutline final : public MeshOutlineBase {
public:
    MeshOutline() = default;

    // One frame's drawing for the camera, or every camera (null).
    void DoLateUpdate(engine::Camera* camera);

protected:
    void LateUpdate() override { DoLateUpdate(nullptr); }
    [[nodiscard]] SharedState& Shared() const noexcept override { return s_shared.Get(); }
    void CollectRenderers() override { m_renderDatas = CollectRenderDatas(false); }

private:
    static inline engine::PerRun<SharedState> s_shared;
    static inline int s_frameCount = -1;  // the frame in which the baked meshes were last handed out
};

}  // namespace ZRGameplay
