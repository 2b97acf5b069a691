/*
 * Creates, copies and destroys engine objects by way of the current World. Instantiating from a
 * template goes through BuildFromTemplate, which brackets the work in a World build, while copying
 * a live object goes to HierarchyCopy. Destruction is handed to the World, either with a due time
 * or at once.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/HierarchyCopy.h"
#include "platform/engine/detail/World.h"

namespace engine {
namespace {
// A component stands for the game object it sits on; null and other kinds of object give null.
GameObject* AsGameObject(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject;
    if (auto* component = dynamic_cast<Component*>(object)) return component->gameObject();
    return nullptr;
}

}  // namespace

// Builds a copy of `original` as a new root (or child of `parent`); the copy wakes when the
// outermost build ends.
GameObject* detail::BuildFromTemplate(const TemplateRef& original, std::string name, Transform* parent,
                                      const Vector3* position, const Quaternion* rotation) {
    auto& world = detail::World::Current();
    // Opened before Create so that the copy does not wake half built. A child is built in its
    // parent's scene, a root in the scene for new objects.
    world.BeginBuild(parent ? parent->gameObject()->scene().handle() : world.sceneForNewObjects());
    GameObject* copy = nullptr;
    try {
        copy = GameObject::Create(std::move(name));
        // Parenting comes before placement, so a given position and rotation are set on the copy
        // where it finally hangs, and the builder already finds it there.
        if (parent) copy->transform()->SetParent(parent, false);
        if (position) copy->transform()->SetPosition(*position);
        if (rotation) copy->transform()->SetRotation(*rotation);
        copy->m_template = original;
        original->Build(*copy);
    } catch (...) {
        // Each BeginBuild needs its EndBuild on the failing path too, or the enclosing build would
        // never count as ended and its objects would not wake.
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return copy;
}

const std::vector<std::unique_ptr<GameObject>>& detail::AllObjects() { return detail::World::Current().objects(); }

int Object::s_nextInstanceId = 0;

// The increment comes first, so ids run 1, 2, 3 and 0 is not handed out at the start.
Object::Object() : m_instanceId(++s_nextInstanceId), m_life(std::make_shared<ObjectLife>()) {}

void Object::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // A negative delay counts as none: at time 10, a delay of 1.5 falls due at 11.5 and one of -2
    // at 10.
    detail::World::Current().ScheduleDestroy(*object, Time::timeAsDouble() + std::max(0.0f, delay));
}

void Object::DestroyImmediate(Object* object) {
    if (object) detail::World::Current().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = AsGameObject(object);
    if (!gameObject || !gameObject->IsAlive()) return;
    // This also turns away a component whose game object is a child, since the parent tested is
    // that of its game object.
    if (gameObject->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects or components on root objects ('" +
                          gameObject->name() + "').");
        return;
    }
    auto& world = detail::World::Current();
    world.MoveToScene(*gameObject, world.scenes().KeepAlive().handle);
}

GameObject* Object::Instantiate(const TemplateRef& original, Transform* parent) {
    if (!original) throw ZRCore::ArgumentException("The template you want to instantiate is null.");
    return detail::BuildFromTemplate(original, original->Name() + "(Clone)", parent, nullptr, nullptr);
}

GameObject* Object::Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    if (!original) throw ZRCore::ArgumentException("The template you want to instantiate is null.");
    return detail::BuildFromTemplate(original, original->Name() + "(Clone)", parent, &position, &rotation);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->IsAlive()) throw ZRCore::ArgumentException("The object you want to instantiate is null.");
    return detail::HierarchyCopy::Make(*original, original->name() + "(Clone)", parent);
}

}  // namespace engine
