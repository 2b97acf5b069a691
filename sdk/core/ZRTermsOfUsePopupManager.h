#pragma once

#include <string_view>

#include "sdk/core/EventsQueue.h"
#include "sdk/core/UI/CoreUI.h"

namespace ZRCore {

// Asks the player to accept the terms of use, once, in its turn of the start-up pop-up queue. The
// acceptance is kept in the core bucket. Main thread only.
class ZRTermsOfUsePopupManager {
public:
    static constexpr std::string_view TERMS_OF_USE_POPUP_PRIORITY = "ZRTermsOfUsePopupManager.TryShowTermsOfUsePopup";

    // Throws ArgumentNullException for a missing delegate or queue; otherwise queues the pop-up.
    void Initialise(UI::CoreUI::IDelegate* del, EventsQueue* eventsQueue);
    // The queued callback: shows the pop-up when the terms are not yet accepted and the core UI has
    // its template; otherwise ends its turn at once.
    void TryShowTermsOfUsePopup();
    [[nodiscard]] bool AreTermsOfUseAccepted() const;

private:
    // False when there is no template or no canvas to show it on.
    [[nodiscard]] bool ShowTermsOfUsePopup();
    [[nodiscard]] EventsQueue::Event QueuedEvent();
    void OnPopupClosed();

    UI::CoreUI::IDelegate* m_delegate = nullptr;
    EventsQueue* m_eventsQueue = nullptr;
};

}  // namespace ZRCore
