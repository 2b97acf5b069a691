#pragma once
// The render step of each frame: beginFrameRendering with the frame's enabled cameras in drawing
// order (by depth), then endFrameRendering with the same cameras. Nothing is drawn between them;
// the step is where drawing code that renders per camera does its work.
//
// The step runs in the frame loop's render hook, after LateUpdate and before the end-of-frame
// routines, and only while something listens.

#include <vector>

#include "platform/engine/Event.h"

namespace engine {

class Camera;

class RenderPipelineManager {
public:
    using CameraList = std::vector<Camera*>;

    [[nodiscard]] static ZRCore::Event<const CameraList&>& beginFrameRendering();
    [[nodiscard]] static ZRCore::Event<const CameraList&>& endFrameRendering();

private:
    static void RenderFrame();
};

}  // namespace engine
