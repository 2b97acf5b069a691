#pragma once
// The SDK core's publish and subscribe hub: start-up finished, pop-ups shown and closed, pause and
// quit in two priority tiers, plays, the tracking-permission step, the gameplay canvas, the
// attribution SDK, combined revenue, the country code and the terms of use.
//
// Each Send raises its event synchronously on the calling thread, in subscription order; with no
// subscriber it does nothing. Subscriptions may be made from any thread; a handler added or removed
// during a send counts from the next one; a handler that throws stops the send and the exception
// reaches the sender.

#include <string>

#include "platform/engine/Event.h"

namespace ZRCore::UI {
class PopUpBase;
}

namespace ZRCore::Events {

class CoreEvents {
public:
    CoreEvents() = delete;

    [[nodiscard]] static ZRCore::Event<>& OnSdkInitialised();
    [[nodiscard]] static ZRCore::Event<>& SystemBackPressed();
    [[nodiscard]] static ZRCore::Event<UI::PopUpBase*>& PopupShown();
    [[nodiscard]] static ZRCore::Event<UI::PopUpBase*>& PopupClosed();
    // True when pausing (focus lost), false when resuming.
    [[nodiscard]] static ZRCore::Event<bool>& highPriorityOnApplicationPause();
    [[nodiscard]] static ZRCore::Event<bool>& lowPriorityOnApplicationPause();
    [[nodiscard]] static ZRCore::Event<>& highPriorityOnApplicationQuit();
    [[nodiscard]] static ZRCore::Event<>& lowPriorityOnApplicationQuit();
    [[nodiscard]] static ZRCore::Event<>& newPlayRecorded();
    [[nodiscard]] static ZRCore::Event<>& OnIDFACompleted();
    [[nodiscard]] static ZRCore::Event<>& OnGameplayCanvasSet();
    [[nodiscard]] static ZRCore::Event<>& PlayerCreated();
    [[nodiscard]] static ZRCore::Event<>& PlayerUpdated();
    [[nodiscard]] static ZRCore::Event<>& OnAppsflyerInitialised();
    // The running total of revenue in USD, not the amount just added.
    [[nodiscard]] static ZRCore::Event<float>& OnCombinedRevenuePaidEvent();
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnCountryCodeReceived();
    [[nodiscard]] static ZRCore::Event<>& OnTermsOfUseAccepted();

    static void SendOnSdkInitialisedEvent();
    static void SendSystemBackPressedEvent();
    static void SendPopupShownEvent(UI::PopUpBase* popUp);
    static void SendPopupClosedEvent(UI::PopUpBase* popUp);
    static void SendHighPriorityOnApplicationPauseEvent(bool pause);
    static void SendLowPriorityOnApplicationPauseEvent(bool pause);
    static void SendHighPriorityOnApplicationQuitEvent();
    static void SendLowPriorityOnApplicationQuitEvent();
    static void SendNewPlayRecordedEvent();
    static void SendOnIDFACompleted();
    static void SendOnGameplayCanvasSetEvent();
    static void SendPlayerCreated();
    static void SendPlayerUpdated();
    static void SendAppsflyerInitialised();
    static void SendOnCombinedRevenuePaidEvent(float totalRevenue);
    static void SendOnCountryCodeReceived(const std::string& countryCode);
    static void SendOnTermsOfUseAccepted();
};

}  // namespace ZRCore::Events
