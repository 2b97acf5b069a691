#include "platform/engine/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

[[nodiscard]] Canvas* OutermostCanvasAbove(const Transform& transform) {
    Canvas* outermost = nullptr;
    for (const Transform* above = transform.parent(); above; above = above->parent())
        if (Canvas* canvas = above->gameObject()->GetComponent<Canvas>()) outermost = canvas;
    return outermost;
}

}  // namespace

Canvas* Canvas::rootCanvas() {
    Canvas* above = OutermostCanvasAbove(*transform());
    return above ? above : this;
}

bool Canvas::isRootCanvas() const { return OutermostCanvasAbove(*transform()) == nullptr; }

Rect Canvas::pixelRect() const { return RectTransform::ScreenRectOf(*gameObject()); }

}  // namespace engine::ui
