#include "platform/engine/ui/CanvasLayer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace engine::ui {
namespace {

[[nodiscard]] bool SortsOnItsOwn(const Canvas& canvas) { return canvas.overrideSorting() || canvas.isRootCanvas(); }

[[nodiscard]] bool IsDrawn(const Canvas& canvas) {
    if (!canvas.isActiveAndEnabled()) return false;
    for (const Transform* above = canvas.transform()->parent(); above; above = above->parent())
        if (const auto* outer = above->gameObject()->GetComponent<Canvas>(); outer && !outer->enabled()) return false;
    return true;
}

// A nested canvas that overrides sorting is left out: it is a layer of its own.
void CollectDrawnBelow(GameObject& object, std::vector<GameObject*>& drawn) {
    drawn.push_back(&object);
    for (const Transform* child : object.transform()->children()) {
        GameObject& next = *child->gameObject();
        if (!next.activeInHierarchy()) continue;
        if (const auto* nested = next.GetComponent<Canvas>();
            nested && (!nested->enabled() || nested->overrideSorting()))
            continue;
        CollectDrawnBelow(next, drawn);
    }
}

}  // namespace

std::vector<CanvasLayer> CanvasLayersInDrawOrder() {
    std::vector<CanvasLayer> layers;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>())
        if (SortsOnItsOwn(*canvas) && IsDrawn(*canvas)) layers.push_back({canvas, {}});
    std::stable_sort(layers.begin(), layers.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
        return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    });
    for (CanvasLayer& layer : layers) CollectDrawnBelow(*layer.canvas->gameObject(), layer.objects);
    return layers;
}

}  // namespace engine::ui
