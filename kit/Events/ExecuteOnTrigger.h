#pragma once
// Relays its trigger volume's enter contacts: every collider that enters is handed to the
// scene's listeners.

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
