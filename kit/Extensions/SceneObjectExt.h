#pragma once
// Copying scene objects and stripping their components. A copy is of the object as it is now
// (engine::Object::Instantiate of a live object), not a fresh run of its template.

#include <typeindex>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ZRGameplay {

class SceneObjectExt {
public:
    SceneObjectExt() = delete;

    // A copy placed under the new parent (null: a root) at the source's world position and
    // rotation; null for a missing source, or (logged) one with a component that cannot be made
    // anew.
    static engine::GameObject* DuplicateSceneObject(const engine::GameObject* source, engine::Transform* newParent);
    // Removes every component whose exact type is not listed, except the transforms: at the end of
    // the frame while the application runs, at once otherwise.
    static void StripComponents(engine::GameObject& object, const std::vector<std::type_index>& toKeep);
};

}  // namespace ZRGameplay
