#include "platform/engine/GameObject.h"

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject* GameObject::Create(std::string name) { return &detail::World::Current().CreateObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& world = detail::World::Current();
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& object : world.objects())
            if (object->IsAlive() && object->activeInHierarchy() && object->name() == nameOrPath) return object.get();
        return nullptr;
    }
    // A path starts at a root object; a leading '/' says so explicitly.
    const std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    const auto split = path.find('/');
    const std::string_view rootName = path.substr(0, split);
    const std::string_view rest = split == std::string_view::npos ? std::string_view{} : path.substr(split + 1);
    std::vector<detail::SceneData*> scenes = world.scenes().Loaded();
    scenes.push_back(&world.scenes().KeepAlive());
    for (const detail::SceneData* scene : scenes) {
        for (Transform* root : scene->roots) {
            if (!root->IsAlive() || root->name() != rootName) continue;
            Transform* found = rest.empty() ? root : root->Find(rest);
            if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    const GameObject* parent = Parent();
    detail::World::Current().ActivationChanged(*this, parent ? parent->activeInHierarchy() : true);
}

void GameObject::Attach(std::unique_ptr<Component> component, const detail::ComponentKind& kind) {
    component->m_kind = &kind;
    if (auto* transform = detail::ComponentKinds::As<Transform>(component.get())) {
        if (m_transform) throw ZRCore::InvalidOperationException("'" + m_name + "' already has a Transform.");
        m_transform = transform;
        m_transformComponent = component.get();
    }
    component->m_gameObject = this;
    Component& attached = *component;
    m_components.push_back(std::move(component));
    detail::World::Current().OnComponentAttached(*this, attached);
}

Component* GameObject::GetComponentAt(std::size_t index) const {
    if (index >= m_components.size())
        throw ZRCore::IndexOutOfRangeException("Component index " + std::to_string(index) + " is out of range.");
    return m_components[index].get();
}

const GameObject* GameObject::Parent() const {
    const Transform* parent = m_transform ? m_transform->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(m_transform->children().size());
    for (Transform* child : m_transform->children()) children.push_back(child->gameObject());
    return children;
}

}  // namespace engine
