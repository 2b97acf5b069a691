#include "kit/ObjectCustomisation/ObjectCustomisationItem.h"

#include <algorithm>

#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "platform/engine/GameObject.h"

namespace ZRGameplay {

void ObjectCustomisationItem::Config() {
    m_itemEquipped = ObjectCustomisationEvents::ItemEquipped().Subscribe(
        [this](ObjectCustomisationEvents::Item) { UpdateItem(); });
    // A part made before the manager has read the save would otherwise stay hidden until an equip.
    m_equippedItemsLoaded = ObjectCustomisationEvents::EquippedItemsLoaded().Subscribe([this] { UpdateItem(); });
    UpdateItem();
}

void ObjectCustomisationItem::UpdateItem() {
    // Asking for the instance would make an empty manager, which would hide every part.
    if (!m_automaticallyUpdate || !m_data || !ObjectCustomisationManager::Exist()) return;
    const auto& equipped = ObjectCustomisationManager::Instance()->GetEquippedItemsClientIDs();
    gameObject()->SetActive(std::ranges::find(equipped, m_data->clientID) != equipped.end());
}

void ObjectCustomisationItem::ManuallyUpdate(bool enable) { gameObject()->SetActive(enable); }

void ObjectCustomisationItem::Clean() {
    m_itemEquipped.Reset();
    m_equippedItemsLoaded.Reset();
}

}  // namespace ZRGameplay
