#pragma once
// Children and layers of scene objects.

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Last child first.
    static void DestroyAllChildren(engine::Transform& transform);
    static void DisableAllChildren(engine::Transform& transform);
    // With withChildren also every object below it, inactive ones only with includeInactive.
    static void SetLayer(engine::GameObject& object, int layerNumber, bool includeInactive, bool withChildren);
    // A name that is no layer is logged and changes nothing.
    static void SetLayer(engine::GameObject& object, std::string_view layerName, bool includeInactive,
                         bool withChildren);
    // In hierarchy order.
    [[nodiscard]] static std::vector<engine::Transform*> GetFirstLevelChildren(const engine::Transform& parent,
                                                                               bool includeInactive);
};
