#pragma once
// Relays its trigger volume's enter contacts: every collider that enters is handed to the
// scene's listeners.
//
// There is no 2D form of it, nor of the editor's box matcher (MatchBoxCollider): the engine layer
// simulates 3D physics only, so no 2D collider exists to enter a 2D trigger, and the matcher does
// nothing at run time.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Collider;
}

namespace ZRGameplay {

class ExecuteOnTrigger : public engine::MonoBehaviour {
public:
    using ColliderEvent = ZRCore::Event<engine::Collider*>;

    [[nodiscard]] ColliderEvent& GetEvents() noexcept { return m_events; }

protected:
    void OnTriggerEnter(engine::Collider* other) override { m_events.Invoke(other); }

private:
    ColliderEvent m_events;
};

}  // namespace ZRGameplay
