#pragma once
// Relays its trigger volume's exit contacts: every collider that leaves is handed to the scene's
// listeners.

#include "kit/Events/ExecuteOnTrigger.h"
#include "platform/engine/MonoBehaviour.h"

class ExecuteOnTriggerExit : public engine::MonoBehaviour {
public:
    [[nodiscard]] ZRGameplay::ExecuteOnTrigger::ColliderEvent& GetEvents() noexcept { return m_events; }

protected:
    void OnTriggerExit(engine::Collider* other) override { m_events.Invoke(other); }

private:
    ZRGameplay::ExecuteOnTrigger::ColliderEvent m_events;
};
