#pragma once
// The root of a UI hierarchy. Nothing is drawn; the canvas decides which graphics count as drawn
// and in which order: canvases by sortingOrder, inside a canvas in hierarchy order. A canvas
// inside another draws as part of it unless it overrides sorting. Canvas units are pixels (no
// scaler); the camera of ScreenSpaceCamera and WorldSpace canvases is not modelled yet.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/Rect.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public MonoBehaviour {
public:
    [[nodiscard]] RenderMode renderMode() const noexcept { return m_renderMode; }
    void SetRenderMode(RenderMode mode) noexcept { m_renderMode = mode; }
    [[nodiscard]] int sortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int order) noexcept { m_sortingOrder = order; }
    // Lets a nested canvas sort on its own sortingOrder instead of drawing inside its parent.
    [[nodiscard]] bool overrideSorting() const noexcept { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides) noexcept { m_overrideSorting = overrides; }

    // The outermost canvas among this one and its ancestors (this one when there is none above).
    [[nodiscard]] Canvas* rootCanvas();
    [[nodiscard]] bool isRootCanvas() const;
    // The screen area the canvas covers: the whole screen for a screen-space root canvas.
    [[nodiscard]] Rect pixelRect() const;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};

}  // namespace engine::ui
