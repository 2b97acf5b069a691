/*
 * Shows the shop badge while some random unlock is affordable, and checks again whenever money
 * changes.
 */
#include "game/screens/start/StartScreenNotificationAlert.h"

#include <cstdint>
#include <string>

#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "sdk/economy/Events/GameCoreEvents.h"

void StartScreenNotificationAlert::Start() {
    m_moneyChanged = ZRGameCore::Events::GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t, const std::string&, std::int64_t) { SetNotification(); });
    // The event reports only changes, so the first state has to be set here. The callback ignores
    // the amounts and asks the customisation manager afresh.
    SetNotification();
}

void StartScreenNotificationAlert::SetNotification() {
    if (m_shopNotification)
        m_shopNotification->SetActive(ZRGameplay::ObjectCustomisationManager::Instance()->CanAffordAnyRandomUnlock());
}
