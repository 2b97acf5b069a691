#pragma once
// Viewport, world and screen positions turned into positions on a UI canvas, whose origin is its
// centre.

#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
}
}  // namespace engine

class CanvasPositioningExtensions {
public:
    CanvasPositioningExtensions() = delete;

    [[nodiscard]] static engine::Vector3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas,
                                                                  const engine::Vector3& viewportPosition);
    // The main camera when none is given; the zero vector when there is no camera at all.
    [[nodiscard]] static engine::Vector3 WorldToCanvasPosition(const engine::ui::Canvas& canvas,
                                                               const engine::Vector3& worldPosition,
                                                               const engine::Camera* camera = nullptr);
    [[nodiscard]] static engine::Vector3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas,
                                                                const engine::Vector3& screenPosition);
    // The main camera's world point of a random viewport point at depth 0, at that z; the zero
    // vector without a main camera.
    [[nodiscard]] static engine::Vector3 GetRandomVisableWorldPoint(float zPos);
};
