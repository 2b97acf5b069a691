#include "game/cosmetics/TabNotificationAlert.h"

#include <cstdint>
#include <string>

#include "game/cosmetics/ObjectCustomisationCategoryUIItem.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "sdk/economy/Events/GameCoreEvents.h"

void TabNotificationAlert::SetParts(engine::GameObject* notificationAlert,
                                    ZRGameplay::ObjectCustomisationCategoryUIItem* tab) noexcept {
    m_notificationAlert = notificationAlert;
    m_objectCustomisationCategoryUIItem = tab;
}

void TabNotificationAlert::Awake() {
    m_moneyChanged = ZRGameCore::Events::GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t, const std::string&, std::int64_t) { SetNotification(); });
}

void TabNotificationAlert::SetNotification() {
    engine::GameObject* badge = m_notificationAlert.Get();
    if (!badge) return;
    const auto* tab = m_objectCustomisationCategoryUIItem.Get();
    const auto& category = tab ? tab->categoryData() : nullptr;
    badge->SetActive(category && ZRGameplay::ObjectCustomisationManager::Instance()->CanAffordRandomUnlock(*category));
}
