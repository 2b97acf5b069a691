/*
 * Hides the badge on each enable, then sets it a frame later by whether any item is affordable.
 */
#include "game/screens/start/UpgradesNotification.h"

#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"

void UpgradesNotification::OnEnable() {
    // A badge left from the last showing must not linger for the frame before the check.
    if (m_notification) m_notification->SetActive(false);
    StartCoroutine(CheckNextFrame());
}

engine::Routine UpgradesNotification::CheckNextFrame() {
    co_await engine::NextFrame{};
    if (m_notification)
        m_notification->SetActive(ZRGameplay::ObjectCustomisationManager::Instance()->CanAffordAnyItem(false));
}
