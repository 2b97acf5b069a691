#pragma once
// The shop's generic analytics events: each is added with a key and closed by that key at once,
// which sends it. Nothing is sent without analytics.

#include <functional>
#include <string>

namespace ZRAnalytics::Analytics {
class GenericEvent;
}

namespace ZRGameplay {

class ShopEventSender {
public:
    using Fill = std::function<void(ZRAnalytics::Analytics::GenericEvent&)>;

    ShopEventSender() = delete;

    // fill sets the event's slots before it is sent.
    static void Send(std::string name, const Fill& fill);
};

}  // namespace ZRGameplay
