#include "sdk/core/ZRTermsOfUsePopupManager.h"

#include <string>

#include "platform/engine/Exceptions.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/ZRTermsOfUsePopup.h"

namespace ZRCore {

void ZRTermsOfUsePopupManager::Initialise(UI::CoreUI::IDelegate* del, EventsQueue* eventsQueue) {
    if (!del) throw ArgumentNullException("del");
    if (!eventsQueue) throw ArgumentNullException("eventsQueue");
    m_delegate = del;
    m_eventsQueue = eventsQueue;
    m_eventsQueue->Subscribe(QueuedEvent(), std::string(TERMS_OF_USE_POPUP_PRIORITY));
}

void ZRTermsOfUsePopupManager::TryShowTermsOfUsePopup() {
    if (AreTermsOfUseAccepted() || !ShowTermsOfUsePopup()) m_eventsQueue->Unsubscribe(QueuedEvent());
}

bool ZRTermsOfUsePopupManager::ShowTermsOfUsePopup() {
    const engine::TemplateRef popupTemplate = m_delegate->GetZarorwTermsOfUsePopup();
    // Without a canvas to show it on, the pop-up ends its turn as if there were no template, rather
    // than keeping the loading screen for good.
    return popupTemplate && UI::PopUpBase::ShowPopup<ZRTermsOfUsePopup>(
                                popupTemplate, [this] { OnPopupClosed(); }, true) != nullptr;
}

bool ZRTermsOfUsePopupManager::AreTermsOfUseAccepted() const { return SaveData::BucketCore::TermsOfUseAccepted(); }

EventsQueue::Event ZRTermsOfUsePopupManager::QueuedEvent() {
    return {*this, &ZRTermsOfUsePopupManager::TryShowTermsOfUsePopup, "TryShowTermsOfUsePopup"};
}

void ZRTermsOfUsePopupManager::OnPopupClosed() {
    m_eventsQueue->Unsubscribe(QueuedEvent());
    // A back press also closes the pop-up; only an acceptance is announced as one.
    if (AreTermsOfUseAccepted()) Events::CoreEvents::SendOnTermsOfUseAccepted();
}

}  // namespace ZRCore
