/*
 * Raises two events per render step with one sorted camera list. Asking for either event hooks
 * RenderFrame into the engine.
 */
#include "platform/engine/render/RenderPipelineManager.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {
ZRCore::Event<const RenderPipelineManager::CameraList&> s_beginFrame;
ZRCore::Event<const RenderPipelineManager::CameraList&> s_endFrame;
}  // namespace

ZRCore::Event<const RenderPipelineManager::CameraList&>& RenderPipelineManager::beginFrameRendering() {
    // The step joins the frame loop once, when drawing code first asks for it.
    static const ZRCore::Subscription step = Engine::render().Subscribe(&RenderFrame);
    return s_beginFrame;
}

// Asks for the other event to get the step subscribed; otherwise a listener to this one alone
// would never be called.
ZRCore::Event<const RenderPipelineManager::CameraList&>& RenderPipelineManager::endFrameRendering() {
    (void)beginFrameRendering();
    return s_endFrame;
}

void RenderPipelineManager::RenderFrame() {
    if (!s_beginFrame.HasSubscribers() && !s_endFrame.HasSubscribers()) return;
    // A local list, so sorting it reorders nothing else.
    CameraList cameras = Camera::allCameras();
    // Stable, so cameras of equal depth keep their order from frame to frame as long as allCameras
    // does.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    s_beginFrame.Invoke(cameras);
    s_endFrame.Invoke(cameras);
}

}  // namespace engine
