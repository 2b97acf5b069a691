#pragma once
// Hands the physics step's messages to the behaviours of a collider: those on its own object
// and, when its body sits on another object, those on the body's. Disabled behaviours get them
// too, so that one can switch itself on at a contact. A handler that throws is logged with its
// object's name and the step goes on.

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace engine::detail {

enum class ContactPhase { Enter, Stay, Exit };

class PhysicsMessages {
public:
    static void SendTrigger(ContactPhase phase, Collider& self, Collider& other);
    static void SendCollisionEnter(Collider& self, const Collision& collision);
    static void SendCollisionExit(Collider& self, const Collision& collision);
};

}  // namespace engine::detail
