/*
 * Works on the direct children of a transform, and for layers on the whole tree below an object.
 * The layer-by-name call resolves the name once and hands the number to the recursive one, which
 * uses the child listing at every level.
 */
#include "game/extensions/TransformExtensions.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "sdk/base/Debugging/Debugger.h"

void TransformExtensions::DestroyAllChildren(engine::Transform& transform) {
    // Counting down keeps the indexes still to be visited valid even if a child leaves the list
    // during the loop.
    for (int i = transform.childCount() - 1; i >= 0; --i) engine::Object::Destroy(transform.GetChild(i)->gameObject());
}

void TransformExtensions::DisableAllChildren(engine::Transform& transform) {
    for (int i = transform.childCount() - 1; i >= 0; --i) transform.GetChild(i)->gameObject()->SetActive(false);
}

void TransformExtensions::SetLayer(engine::GameObject& object, int layerNumber, bool includeInactive,
                                   bool withChildren) {
    // The object itself gets the layer even when it is inactive; includeInactive filters only what
    // lies below it.
    object.SetLayer(layerNumber);
    if (!withChildren) return;
    // An inactive child that is left out takes its whole subtree with it, active grandchildren
    // included, because the recursion never enters it.
    for (engine::Transform* child : GetFirstLevelChildren(*object.transform(), includeInactive))
        SetLayer(*child->gameObject(), layerNumber, includeInactive, true);
}

void TransformExtensions::SetLayer(engine::GameObject& object, std::string_view layerName, bool includeInactive,
                                   bool withChildren) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative number marks an unknown name and must not reach SetLayer as a layer.
    if (layer < 0) {
        ZRCore::Debugging::Debugger::Error("SetLayer: there is no layer named " + std::string(layerName));
        return;
    }
    SetLayer(object, layer, includeInactive, withChildren);
}

std::vector<engine::Transform*> TransformExtensions::GetFirstLevelChildren(const engine::Transform& parent,
                                                                           bool includeInactive) {
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        // This reads the child's own active flag, so an active child under an inactive parent is
        // still listed.
        if (includeInactive || child->gameObject()->activeSelf()) children.push_back(child);
    }
    return children;
}
