#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace ZRGameCore::Events {

// The push-notification device token, raised synchronously to its subscribers.
class NotificationEvents {
public:
    NotificationEvents() = delete;

    [[nodiscard]] static ZRCore::Event<const std::string&>& ApnsTokenReceived();
    static void SendApnsTokenReceivedEvent(const std::string& token);
};

}  // namespace ZRGameCore::Events
