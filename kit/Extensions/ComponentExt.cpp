#include "kit/Extensions/ComponentExt.h"

#include <utility>

namespace ZRGameplay {

engine::GameObject* ComponentExt::AddChildSceneObject(const engine::Component& c, std::string name) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(c.transform(), false);
    return child;
}

std::size_t ComponentExt::IndexOf(const engine::Component& component) {
    const engine::GameObject& object = *component.gameObject();
    std::size_t index = 0;
    while (index < object.componentCount() && object.GetComponentAt(index) != &component) ++index;
    return index;
}

}  // namespace ZRGameplay
