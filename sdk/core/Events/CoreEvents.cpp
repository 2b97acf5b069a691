/*
 * Gives each core event one process-wide object, a function-local static that its accessor builds
 * on the first call and returns by reference. Subscribers and the Send functions go through the
 * same accessor, so they meet on one object whichever side comes first. Because construction waits
 * for that first call, code running during another file's static initialisation can subscribe too.
 * The Send functions only pass their argument on to Invoke and keep no record of what was sent.
 */
#include "sdk/core/Events/CoreEvents.h"

namespace ZRCore::Events {

ZRCore::Event<>& CoreEvents::OnSdkInitialised() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::SystemBackPressed() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<UI::PopUpBase*>& CoreEvents::PopupShown() {
    static ZRCore::Event<UI::PopUpBase*> event;
    return event;
}

ZRCore::Event<UI::PopUpBase*>& CoreEvents::PopupClosed() {
    static ZRCore::Event<UI::PopUpBase*> event;
    return event;
}

// The two pause tiers are separate events with nothing linking them here: the high tier runs
// before the low one only if the caller sends it first.
ZRCore::Event<bool>& CoreEvents::highPriorityOnApplicationPause() {
    static ZRCore::Event<bool> event;
    return event;
}

ZRCore::Event<bool>& CoreEvents::lowPriorityOnApplicationPause() {
    static ZRCore::Event<bool> event;
    return event;
}

ZRCore::Event<>& CoreEvents::highPriorityOnApplicationQuit() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::lowPriorityOnApplicationQuit() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::newPlayRecorded() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::OnIDFACompleted() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::OnGameplayCanvasSet() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::PlayerCreated() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::PlayerUpdated() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& CoreEvents::OnAppsflyerInitialised() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<float>& CoreEvents::OnCombinedRevenuePaidEvent() {
    static ZRCore::Event<float> event;
    return event;
}

// Handlers receive a reference to the sender's string, so one that needs the code after the send
// must take a copy.
ZRCore::Event<const std::string&>& CoreEvents::OnCountryCodeReceived() {
    static ZRCore::Event<const std::string&> event;
    return event;
}

ZRCore::Event<>& CoreEvents::OnTermsOfUseAccepted() {
    static ZRCore::Event<> event;
    return event;
}

// Nothing replays a past send, so a handler subscribed after this call misses it.
void CoreEvents::SendOnSdkInitialisedEvent() { OnSdkInitialised().Invoke(); }
void CoreEvents::SendSystemBackPressedEvent() { SystemBackPressed().Invoke(); }
void CoreEvents::SendPopupShownEvent(UI::PopUpBase* popUp) { PopupShown().Invoke(popUp); }
void CoreEvents::SendPopupClosedEvent(UI::PopUpBase* popUp) { PopupClosed().Invoke(popUp); }
void CoreEvents::SendHighPriorityOnApplicationPauseEvent(bool pause) { highPriorityOnApplicationPause().Invoke(pause); }
void CoreEvents::SendLowPriorityOnApplicationPauseEvent(bool pause) { lowPriorityOnApplicationPause().Invoke(pause); }
void CoreEvents::SendHighPriorityOnApplicationQuitEvent() { highPriorityOnApplicationQuit().Invoke(); }
void CoreEvents::SendLowPriorityOnApplicationQuitEvent() { lowPriorityOnApplicationQuit().Invoke(); }
void CoreEvents::SendNewPlayRecordedEvent() { newPlayRecorded().Invoke(); }
void CoreEvents::SendOnIDFACompleted() { OnIDFACompleted().Invoke(); }
void CoreEvents::SendOnGameplayCanvasSetEvent() { OnGameplayCanvasSet().Invoke(); }
void CoreEvents::SendPlayerCreated() { PlayerCreated().Invoke(); }
void CoreEvents::SendPlayerUpdated() { PlayerUpdated().Invoke(); }
void CoreEvents::SendAppsflyerInitialised() { OnAppsflyerInitialised().Invoke(); }
// The total is passed on as given, not summed here: after 2.0, a further 0.5 must be sent as 2.5.
void CoreEvents::SendOnCombinedRevenuePaidEvent(float totalRevenue) {
    OnCombinedRevenuePaidEvent().Invoke(totalRevenue);
}
void CoreEvents::SendOnCountryCodeReceived(const std::string& countryCode) {
    OnCountryCodeReceived().Invoke(countryCode);
}
void CoreEvents::SendOnTermsOfUseAccepted() { OnTermsOfUseAccepted().Invoke(); }

}  // namespace ZRCore::Events
