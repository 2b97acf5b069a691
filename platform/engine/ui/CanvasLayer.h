#pragma once
// The order in which canvases draw their objects, shared by the event system (which looks for
// hits from the top-most object down) and the Inspector (which lists in drawing order).
//
// Each root canvas, and each nested canvas that overrides sorting, is a layer of its own. Layers
// draw by sortingOrder, equal orders in the order their canvases were created. Inside a layer
// objects draw in hierarchy order: a parent before its children, earlier siblings (with their
// children) before later ones. Only active objects under enabled canvases are drawn: a disabled
// canvas hides everything below it, nested canvases included.

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

struct CanvasLayer {
    Canvas* canvas = nullptr;
    std::vector<GameObject*> objects;  // the canvas's own object first
};

[[nodiscard]] std::vector<CanvasLayer> CanvasLayersInDrawOrder();

}  // namespace engine::ui
