#include "platform/engine/physics/PhysicsMessages.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

template <typename Message>
struct NamedMessage {
    Message message;
    const char* name;
};

template <typename Message, typename Argument>
void Deliver(Collider& self, const NamedMessage<Message>& named, const Argument& argument) {
    GameObject* own = self.gameObject();
    const Rigidbody* body = self.attachedRigidbody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    for (GameObject* object : {own, bodyObject != own ? bodyObject : nullptr}) {
        if (!object) continue;
        for (MonoBehaviour* behaviour : object->GetComponents<MonoBehaviour>())
            if (behaviour->IsAlive())
                Guarded(behaviour->name(), named.name, [&] { (behaviour->*named.message)(argument); });
    }
}

}  // namespace

using TriggerMessage = void (MonoBehaviour::*)(Collider*);
using CollisionMessage = void (MonoBehaviour::*)(const Collision&);

void PhysicsMessages::SendTrigger(ContactPhase phase, Collider& self, Collider& other) {
    static constexpr std::array<NamedMessage<TriggerMessage>, 3> kMessages{{
        {&MonoBehaviour::OnTriggerEnter, "OnTriggerEnter"},
        {&MonoBehaviour::OnTriggerStay, "OnTriggerStay"},
        {&MonoBehaviour::OnTriggerExit, "OnTriggerExit"},
    }};
    Deliver(self, kMessages[static_cast<std::size_t>(phase)], &other);
}

void PhysicsMessages::SendCollisionEnter(Collider& self, const Collision& collision) {
    Deliver(self, NamedMessage<CollisionMessage>{&MonoBehaviour::OnCollisionEnter, "OnCollisionEnter"}, collision);
}

void PhysicsMessages::SendCollisionExit(Collider& self, const Collision& collision) {
    Deliver(self, NamedMessage<CollisionMessage>{&MonoBehaviour::OnCollisionExit, "OnCollisionExit"}, collision);
}

}  // namespace engine::detail
