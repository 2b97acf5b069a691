/*
 * Holds one shared event for pop-ups shown and one for closed, each built on first access; the
 * caller supplies the count, which is forwarded unchanged.
 */
#include "sdk/core/Events/UIEvents.h"

namespace ZRCore::Events {

UIEvents::BasicEvent1ArgInt& UIEvents::PopUpShown() {
    static BasicEvent1ArgInt event;
    return event;
}

UIEvents::BasicEvent1ArgInt& UIEvents::PopUpClosed() {
    static BasicEvent1ArgInt event;
    return event;
}

void UIEvents::SendPopUpShownEvent(int activePopUps) { PopUpShown().Invoke(activePopUps); }
void UIEvents::SendPopUpClosedEvent(int activePopUps) { PopUpClosed().Invoke(activePopUps); }

}  // namespace ZRCore::Events
