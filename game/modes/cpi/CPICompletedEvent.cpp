/*
 * Forwards a scene trigger to one static event, created on first use and shared by all listeners.
 */
#include "game/modes/cpi/CPICompletedEvent.h"

CPICompletedEvent::BasicDelegate& CPICompletedEvent::CPILevelComplete() {
    static BasicDelegate event;
    return event;
}

void CPICompletedEvent::SendLevelCompleteEvent() {
    CPILevelComplete().Invoke();
}

void CPICompletedEvent::TriggerCompleteEvent() { SendLevelCompleteEvent(); }
