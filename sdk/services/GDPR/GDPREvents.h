#pragma once
// Tells whether the player may be tracked: raised by the consent manager on every tracking
// decision, and once more 2 s of game time later on the delayed event.
//
// Each Send raises its event synchronously on the calling thread, in subscription order; with no
// subscriber it does nothing.

#include "platform/engine/Event.h"

namespace ZRGDPR::GDPR {

class GDPREvents {
public:
    GDPREvents() = delete;

    // True when tracking is allowed.
    [[nodiscard]] static ZRCore::Event<bool>& GDPRCanTrackEvent();
    [[nodiscard]] static ZRCore::Event<bool>& DelayedGDPRCanTrackEvent();

    static void SendGDPRCanTrackEvent(bool canTrack);
    static void SendDelayedGDPRCanTrackEvent(bool canTrack);
};

}  // namespace ZRGDPR::GDPR
