#pragma once
// The UI hub: the number of pop-ups active after one is shown or closed. Sends raise their event
// synchronously on the calling thread, in subscription order.

#include "platform/engine/Event.h"

namespace ZRCore::Events {

class UIEvents {
public:
    using BasicEvent = ZRCore::Event<>;
    using BasicEvent1ArgInt = ZRCore::Event<int>;

    UIEvents() = delete;

    [[nodiscard]] static BasicEvent1ArgInt& PopUpShown();
    [[nodiscard]] static BasicEvent1ArgInt& PopUpClosed();

    static void SendPopUpShownEvent(int activePopUps);
    static void SendPopUpClosedEvent(int activePopUps);
};

}  // namespace ZRCore::Events
