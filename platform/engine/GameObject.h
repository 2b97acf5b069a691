#pragma once
// An object in a scene: a name, tag and layer, an active flag, a Transform and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/engine/detail/ComponentKinds.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {

class Transform;
namespace detail {
class HierarchyCopy;
class World;
GameObject* BuildFromTemplate(const TemplateRef& original, std::string name, Transform* parent, const Vector3* position,
                              const Quaternion* rotation);
[[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& AllObjects();
}  // namespace detail

class GameObject final : public Object {
public:
    // A new active root object in the scene being built, else in the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // Finds an active object by name, or by path from a root ("Canvas/Panel/Button").
    [[nodiscard]] static GameObject* Find(std::string_view nameOrPath);

    [[nodiscard]] const std::string& name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    [[nodiscard]] const std::string& tag() const noexcept { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const noexcept { return m_tag == tag; }
    [[nodiscard]] int layer() const noexcept { return m_layer; }
    void SetLayer(int layer) {
        if (layer != m_layer) ++s_layerChanges;
        m_layer = layer;
    }
    // Engine side: how many times any object changed layer; the same count means none did.
    [[nodiscard]] static std::uint64_t layerChanges() noexcept { return s_layerChanges; }

    [[nodiscard]] bool activeSelf() const noexcept { return m_activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return m_activeInHierarchy; }
    // Activation wakes components that have not woken yet and enables the enabled ones;
    // deactivation disables them and stops their routines.
    void SetActive(bool active);

    [[nodiscard]] Transform* transform() const noexcept { return m_transform; }
    [[nodiscard]] Scene scene() const noexcept { return Scene(m_sceneHandle); }
    // The template this object was made from, if any.
    [[nodiscard]] const TemplateRef& sourceTemplate() const noexcept { return m_template; }

    // Adds a component; it wakes at once when the object is active (unless a template or scene
    // is being built, which wakes everything at its end).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component), detail::ComponentKinds::Of<T>());
        return added;
    }

    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : m_components) {
            // The Transform (a final class) is known by its address, without a read of it: a hot
            // lookup of a body among a road of cars would otherwise load every car's Transform.
            if constexpr (!MAY_BE_TRANSFORM<T>)
                if (component.get() == m_transformComponent) continue;
            if (T* typed = detail::ComponentKinds::As<T>(component.get())) return typed;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_components)
            if (T* typed = detail::ComponentKinds::As<T>(component.get())) found.push_back(typed);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&found](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&found](const GameObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
            return true;
        });
        return found;
    }
    // This object or the nearest ancestor with a component of type T.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->Parent())
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

    [[nodiscard]] std::size_t componentCount() const noexcept { return m_components.size(); }
    [[nodiscard]] Component* GetComponentAt(std::size_t index) const;

private:
    friend class detail::HierarchyCopy;
    friend class detail::World;
    friend class Transform;
    friend GameObject* detail::BuildFromTemplate(const TemplateRef&, std::string, Transform*, const Vector3*,
                                                 const Quaternion*);

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component, const detail::ComponentKind& kind);
    [[nodiscard]] const GameObject* Parent() const;
    // Visits this object and its descendants depth first while `visit` answers true.
    template <typename Visit>
    bool VisitHierarchy(bool includeInactive, Visit&& visit) const;
    [[nodiscard]] std::vector<GameObject*> Children() const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    int m_sceneHandle = 0;
    bool m_wakePending = false;  // made inside a build that has not ended yet
    TemplateRef m_template;
    Transform* m_transform = nullptr;
    const Component* m_transformComponent = nullptr;  // the same, as it is listed among the components
    // Whether a Transform can be a T: it is a Component and an Object and nothing else.
    template <typename T>
    static constexpr bool MAY_BE_TRANSFORM = std::is_same_v<std::remove_cv_t<T>, Transform> ||
                                             std::is_same_v<std::remove_cv_t<T>, Component> ||
                                             std::is_same_v<std::remove_cv_t<T>, Object>;
    std::vector<std::unique_ptr<Component>> m_components;
    static inline std::uint64_t s_layerChanges = 0;
};

template <typename Visit>
bool GameObject::VisitHierarchy(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !m_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (const GameObject* child : Children())
        if (!child->VisitHierarchy(includeInactive, visit)) return false;
    return true;
}

// Component lookups forward to the object.
template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

template <typename T>
T* Object::Instantiate(const TemplateRef& original, Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (const auto& object : detail::AllObjects())
        if (object->IsAlive() && (includeInactive || object->activeInHierarchy()))
            if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (const auto& object : detail::AllObjects())
        if (object->IsAlive() && (includeInactive || object->activeInHierarchy()))
            for (T* component : object->GetComponents<T>()) found.push_back(component);
    return found;
}

}  // namespace engine
