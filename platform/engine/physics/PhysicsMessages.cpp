/*
 * Turns a contact event into calls on the behaviours that handle it. Each Send method pairs a
 * member function with its name and hook bit, and Deliver does the rest in two passes: it gathers
 * the listeners, then calls them. The passes are apart because handlers may change the component
 * lists or set off another delivery. The gathered lists share one vector used as a stack.
 */
#include "platform/engine/physics/PhysicsMessages.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/detail/BehaviourHooks.h"
#include "platform/engine/detail/ComponentKinds.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

template <typename Message>
struct NamedMessage {
    Message message;
    const char* name;
    std::uint32_t hook;  // the BehaviourHooks bit of the message
};

// The listeners of the deliveries under way, each delivery's after the one it interrupted: a
// handler may add or remove components, so each delivery calls the list it found, and the list
// keeps its room from one delivery to the next.
std::vector<MonoBehaviour*>& Listeners() {
    static std::vector<MonoBehaviour*> listeners;
    return listeners;
}

template <typename Message, typename Argument>
void Deliver(Collider& self, const NamedMessage<Message>& named, const Argument& argument) {
    GameObject* own = self.gameObject();
    const Rigidbody* body = self.attachedRigidbody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    std::vector<MonoBehaviour*>& listeners = Listeners();
    // Marks where this delivery's part begins. If an outer delivery holds 3 entries, a nested one
    // starts at 3, adds its own and cuts back to 3, leaving the outer list intact.
    const std::size_t first = listeners.size();
    // When the body sits on the collider's own object the second entry is null, so its behaviours
    // aren't called twice.
    for (GameObject* object : {own, bodyObject != own ? bodyObject : nullptr}) {
        if (!object) continue;
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            // The hook bits spare a call to behaviours whose kind doesn't handle this message.
            if (component->kind()->hooks & named.hook)
                listeners.push_back(ComponentKinds::As<MonoBehaviour>(component));
        }
    }
    // Goes by index because a nested delivery may grow the vector and move its storage, which
    // would break iterators.
    for (std::size_t i = first; i < listeners.size(); ++i) {
        MonoBehaviour* behaviour = listeners[i];
        // An earlier handler may have destroyed this behaviour after it was listed.
        if (behaviour->IsAlive())
            Guarded(behaviour->name(), named.name, [&] { (behaviour->*named.message)(argument); });
    }
    listeners.resize(first);
}

}  // namespace

using TriggerMessage = void (MonoBehaviour::*)(Collider*);
using CollisionMessage = void (MonoBehaviour::*)(const Collision&);

void PhysicsMessages::SendTrigger(ContactPhase phase, Collider& self, Collider& other) {
    // Indexed by ContactPhase, so the rows must stay in the enum's order: Enter, Stay, Exit.
    static constexpr std::array<NamedMessage<TriggerMessage>, 3> kMessages{{
        {&MonoBehaviour::OnTriggerEnter, "OnTriggerEnter", BehaviourHooks::TRIGGER_ENTER},
        {&MonoBehaviour::OnTriggerStay, "OnTriggerStay", BehaviourHooks::TRIGGER_STAY},
        {&MonoBehaviour::OnTriggerExit, "OnTriggerExit", BehaviourHooks::TRIGGER_EXIT},
    }};
    Deliver(self, kMessages[static_cast<std::size_t>(phase)], &other);
}

// Listeners all receive the same Collision by reference, valid only during the call; a handler
// that needs it later must copy it.
void PhysicsMessages::SendCollisionEnter(Collider& self, const Collision& collision) {
    Deliver(self,
            NamedMessage<CollisionMessage>{&MonoBehaviour::OnCollisionEnter, "OnCollisionEnter",
                                           BehaviourHooks::COLLISION_ENTER},
            collision);
}

void PhysicsMessages::SendCollisionExit(Collider& self, const Collision& collision) {
    Deliver(self,
            NamedMessage<CollisionMessage>{&MonoBehaviour::OnCollisionExit, "OnCollisionExit",
                                           BehaviourHooks::COLLISION_EXIT},
            collision);
}

}  // namespace engine::detail
