#pragma once
// An invisible UI element that still catches touches: a graphic that draws nothing but keeps its
// raycast target, so the event system finds it by its rectangle.

#include "platform/engine/ui/Graphic.h"

namespace ZRCore::UI {

class NonDrawingGraphic final : public engine::ui::Graphic {};

}  // namespace ZRCore::UI
