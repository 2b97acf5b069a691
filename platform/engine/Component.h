#pragma once
// Something attached to a game object. Lives and dies with its object unless destroyed alone.

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct ComponentKind;
}

class Component : public Object {
public:
    [[nodiscard]] GameObject* gameObject() const noexcept { return m_gameObject; }
    [[nodiscard]] Transform* transform() const noexcept;
    // A component's name is its object's name.
    [[nodiscard]] const std::string& name() const override;
    void SetName(std::string name) override;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;
    // Engine side: what the engine knows of this component's exact type.
    [[nodiscard]] const detail::ComponentKind* kind() const noexcept { return m_kind; }

    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
    const detail::ComponentKind* m_kind = nullptr;
};

}  // namespace engine
