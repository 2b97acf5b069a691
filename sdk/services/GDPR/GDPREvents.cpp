/*
 * Each event is a function-local static, built at its first use, so subscribing or sending during
 * the program's static initialisation still finds it ready.
 */
#include "sdk/services/GDPR/GDPREvents.h"

namespace ZRGDPR::GDPR {

ZRCore::Event<bool>& GDPREvents::GDPRCanTrackEvent() {
    static ZRCore::Event<bool> event;
    return event;
}

ZRCore::Event<bool>& GDPREvents::DelayedGDPRCanTrackEvent() {
    static ZRCore::Event<bool> event;
    return event;
}

void GDPREvents::SendGDPRCanTrackEvent(bool canTrack) { GDPRCanTrackEvent().Invoke(canTrack); }

void GDPREvents::SendDelayedGDPRCanTrackEvent(bool canTrack) { DelayedGDPRCanTrackEvent().Invoke(canTrack); }

}  // namespace ZRGDPR::GDPR
