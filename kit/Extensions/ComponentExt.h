#pragma once
// Scene-object helpers reached through one of the object's components.
//
// The type introspection helpers (TypeExt) have no place beside these: C++ keeps no run-time list
// of the loaded modules and their types, nor of a type's methods, fields and properties by name,
// for them to read; the records' field lists (ZR_FIELDS) are the one reflection the engine layer has.

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "kit/Extensions/SceneObjectExt.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace ZRGameplay {

class ComponentExt {
public:
    ComponentExt() = delete;

    // SceneObjectExt::StripComponents on the component's object; without a list it keeps the
    // component's own type.
    static void StripComponents(engine::Component& c, const std::vector<std::type_index>& toKeep) {
        SceneObjectExt::StripComponents(*c.gameObject(), toKeep);
    }
    static void StripComponents(engine::Component& c) { StripComponents(c, {typeid(c)}); }

    // A new object of that name under the component's object, at its origin.
    static engine::GameObject* AddChildSceneObject(const engine::Component& c, std::string name);

    // Copies the component's whole object under the new parent (null: a root), keeping its local
    // placement, and answers the copy's component at the same place in the component list; null
    // when the object cannot be copied or the copy has no such component.
    template <typename T>
    requires std::is_base_of_v<engine::Component, T>
    static T* DuplicateSceneObject(const T* source, engine::Transform* newParent) {
        if (!source || !source->IsAlive()) return nullptr;
        engine::GameObject* copy = SceneObjectExt::DuplicateSceneObject(source->gameObject(), newParent);
        if (!copy) return nullptr;
        const engine::Transform& from = *source->transform();
        copy->transform()->SetLocalPosition(from.localPosition());
        copy->transform()->SetLocalRotation(from.localRotation());
        copy->transform()->SetLocalScale(from.localScale());
        const std::size_t index = IndexOf(*source);
        return index < copy->componentCount() ? dynamic_cast<T*>(copy->GetComponentAt(index)) : nullptr;
    }

private:
    [[nodiscard]] static std::size_t IndexOf(const engine::Component& component);
};

}  // namespace ZRGameplay
