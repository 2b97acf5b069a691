#pragma once
// Hands a name on to the scene's listeners, for animation events that carry a text.

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRGameCore {

class EventPropagator : public engine::MonoBehaviour {
public:
    using StringEvent = ZRCore::Event<const std::string&>;

    void PropagateEvent(const std::string& eventName) { m_event.Invoke(eventName); }
    [[nodiscard]] StringEvent& GetEvent() noexcept { return m_event; }

private:
    StringEvent m_event;
};

}  // namespace ZRGameCore
