/*
 * Copies a live scene object at its world pose and strips an object's components by exact type.
 * Neither method keeps state; the engine creates and destroys the objects, and a refused copy is
 * reported as null instead of an exception.
 */
#include "kit/Extensions/SceneObjectExt.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace ZRGameplay {

engine::GameObject* SceneObjectExt::DuplicateSceneObject(const engine::GameObject* source,
                                                         engine::Transform* newParent) {
    if (!source || !source->IsAlive()) return nullptr;
    engine::GameObject* copy = nullptr;
    try {
        copy = engine::Object::Instantiate(source, newParent);
    } catch (const ZRCore::InvalidOperationException& refused) {
        engine::Debug::LogError("DuplicateSceneObject: " + std::string(refused.what()));
        return nullptr;
    }
    // The pose is set in world space after parenting, so the new parent's own position and
    // rotation do not shift the copy.
    const engine::Transform& from = *source->transform();
    copy->transform()->SetPositionAndRotation(from.position(), from.rotation());
    return copy;
}

void SceneObjectExt::StripComponents(engine::GameObject& object, const std::vector<std::type_index>& toKeep) {
    const auto kept = [&toKeep](const engine::Component& component) {
        // Taken through a reference, typeid gives the dynamic type, so a class derived from a
        // listed one is still stripped.
        const std::type_index type = typeid(component);
        return type == typeid(engine::Transform) || type == typeid(engine::ui::RectTransform) ||
               std::find(toKeep.begin(), toKeep.end(), type) != toKeep.end();
    };
    // Collected first and destroyed afterwards, because an immediate removal during the index loop
    // could shift later components and skip some.
    std::vector<engine::Component*> stripped;
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (engine::Component* component = object.GetComponentAt(i); !kept(*component)) stripped.push_back(component);
    for (engine::Component* component : stripped) {
        if (engine::Application::isPlaying())
            engine::Object::Destroy(component);
        else
            engine::Object::DestroyImmediate(component);
    }
}

}  // namespace ZRGameplay
