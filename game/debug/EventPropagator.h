#pragma once
// Passes an animation event on by name to the handlers bound in the scene. Main thread only.

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class EventPropagator : public engine::MonoBehaviour {
public:
    using StringEvent = ZRCore::Event<const std::string&>;

    [[nodiscard]] StringEvent& Event() noexcept { return m_event; }

    // Bound to animation events.
    void PropagateEvent(const std::string& eventName) { m_event.Invoke(eventName); }

private:
    StringEvent m_event;
};
