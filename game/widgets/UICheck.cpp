/*
 * Casts the pointer position through the event system and searches the hits for a layer.
 */
#include "game/widgets/UICheck.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/PointerEventData.h"

std::vector<engine::ui::RaycastResult> UICheck::GetEventSystemRaycastResults() {
    std::vector<engine::ui::RaycastResult> hits;
    const engine::ui::EventSystem* eventSystem = engine::ui::EventSystem::current();
    if (!eventSystem) return hits;
    engine::ui::PointerEventData pointer;
    const engine::Vector3 position = engine::Input::mousePosition();
    pointer.position = {position.x, position.y};
    eventSystem->RaycastAll(pointer, hits);
    return hits;
}

// Each call casts anew; to test several layers in one frame, fetch the hits once and use the other
// overload.
bool UICheck::IsPointerOverUIElement(int layer) {
    return IsPointerOverUIElement(layer, GetEventSystemRaycastResults());
}

bool UICheck::IsPointerOverUIElement(int layer, const std::vector<engine::ui::RaycastResult>& hits) {
    // The layer is compared as an index, not as a bit mask. Hits without an object are skipped,
    // and an empty list answers false.
    return std::any_of(hits.begin(), hits.end(), [layer](const engine::ui::RaycastResult& hit) {
        return hit.gameObject && hit.gameObject->layer() == layer;
    });
}
