#pragma once
// Whether the primary pointer is over UI of a layer, so that world objects under UI ignore a
// press.

#include <vector>

#include "platform/engine/ui/EventSystem.h"

class UICheck {
public:
    UICheck() = delete;

    // Every hit of the current event system at the primary pointer; empty without an event system.
    [[nodiscard]] static std::vector<engine::ui::RaycastResult> GetEventSystemRaycastResults();
    [[nodiscard]] static bool IsPointerOverUIElement(int layer);
    [[nodiscard]] static bool IsPointerOverUIElement(int layer, const std::vector<engine::ui::RaycastResult>& hits);
};
