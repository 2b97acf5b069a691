#pragma once
// A live copy of an object and its children, as they are now: names, tags, layers, active flags,
// local placement, the template they were made from, and each component as a new one of the same
// type with the state ComponentKinds copies (its listed fields, and a behaviour's enabled flag).
// Routines, and the state of components that list no fields, are not copied. The copy wakes once
// it is whole, so Awake sees the copied values; Start follows as for any new object.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/detail/ComponentKinds.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::detail {

class HierarchyCopy {
public:
    // A copy of original named `name`, under parent (null: a root) with original's local
    // placement. Throws InvalidOperationException, having built nothing, when a component of the
    // hierarchy cannot be made anew (its type has no default constructor).
    [[nodiscard]] static GameObject* Make(const GameObject& original, std::string name, Transform* parent);

private:
    // One object of the original hierarchy, in depth-first order, and the index of its parent.
    struct Node {
        const GameObject* original;
        std::size_t parent;
    };

    explicit HierarchyCopy(const GameObject& original);

    void Collect(const GameObject& object, std::size_t parent);
    void Build(std::string rootName, Transform* parent);
    void CopyObject(const Node& node, std::string name, Transform* parent);
    void CopyState();

    // Taken before anything is built, so a copy placed inside its own original is not copied too.
    std::vector<Node> m_nodes;
    std::vector<GameObject*> m_made;  // the copy of m_nodes[i], as far as built
    std::vector<std::pair<const Component*, Component*>> m_components;
    CopyMap m_copies;
};

}  // namespace engine::detail
