/*
 * Parents the child before setting its local position, so the position passed in is the one set
 * last, whatever linking does to the transform.
 */
#include "platform/engine/ChildObject.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

GameObject* CreateChild(GameObject& parent, std::string name, const Vector3& localPosition) {
    GameObject* child = GameObject::Create(std::move(name));
    child->transform()->SetParent(parent.transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

}  // namespace engine
