#pragma once
// Base of everything the engine owns: game objects and their components.
//
// Objects are owned by the engine. Code holds a raw pointer for the moment and a Ref<T> for
// longer: a Ref turns false once its object has been destroyed. Destroy takes effect at the end
// of the frame; DestroyImmediate runs the destruction callbacks at once (the memory itself is
// released at the end of the frame, so a component may destroy itself from its own callback).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {

class GameObject;
class Transform;

// Shared between an object and the Refs to it; outlives the object.
struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    [[nodiscard]] virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    [[nodiscard]] int GetInstanceID() const noexcept { return m_instanceId; }
    [[nodiscard]] bool IsAlive() const noexcept { return m_life->alive; }
    [[nodiscard]] const std::shared_ptr<ObjectLife>& Life() const noexcept { return m_life; }

    // Destroys a game object (with its children) or a component at the end of the frame, or
    // once `delay` seconds of scaled time have passed. Destroying twice is harmless.
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // Keeps a root object (and its children) across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Runs the template's builder on a new root object named "<template name>(Clone)". The copy
    // wakes (Awake, OnEnable) once the whole hierarchy has been built.
    static GameObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Copies a live object and its children as they are now, named "<name>(Clone)", with their
    // local placement (detail/HierarchyCopy.h says what state a copy takes).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // As above, answering the new root's component of type T (null when it has none).
    template <typename T>
    static T* Instantiate(const TemplateRef& original, Transform* parent = nullptr);

    // First component of type T on an active object of the loaded scenes, in creation order.
    template <typename T>
    [[nodiscard]] static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    [[nodiscard]] static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();

private:
    static int s_nextInstanceId;
    int m_instanceId;
    std::shared_ptr<ObjectLife> m_life;
};

}  // namespace engine
