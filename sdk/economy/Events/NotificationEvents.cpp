/*
 * Keeps one token event for the whole process, created on first use, and passes each sent token to
 * its subscribers.
 */
#include "sdk/economy/Events/NotificationEvents.h"

namespace ZRGameCore::Events {

ZRCore::Event<const std::string&>& NotificationEvents::ApnsTokenReceived() {
    static ZRCore::Event<const std::string&> s_event;
    return s_event;
}

void NotificationEvents::SendApnsTokenReceivedEvent(const std::string& token) { ApnsTokenReceived().Invoke(token); }

}  // namespace ZRGameCore::Events
