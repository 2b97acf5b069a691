/*
 * Keeps the unlocked, equipped, skipped and seen item ids of one inventory in memory and mirrors
 * them to the save bucket. ConfigureSystem has to come first: it sets the inventory id that serves
 * as bucket sub-key and event argument, and loads the lists. The changing methods check the lists,
 * edit them, and write all four back through Save; single-item changes such as unlocking or
 * equipping also raise a hub event.
 */
#include "kit/ObjectCustomisation/ItemInventory.h"

#include <algorithm>

#include "kit/ObjectCustomisation/InventoryItemData.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameplay {

namespace {

using Bucket = BucketGameplaySubmodule;

// An empty id counts as absent even if a list holds one, so the guards built on this turn empty
// ids away.
[[nodiscard]] bool Contains(const std::vector<std::string>& list, const std::string& clientID) {
    return !clientID.empty() && std::ranges::find(list, clientID) != list.end();
}

}  // namespace

ZR_HUB_EVENT(ItemInventory, ItemEquipped, const std::string&, const std::string&)
ZR_HUB_EVENT(ItemInventory, ItemUnEquipped, const std::string&, const std::string&)
ZR_HUB_EVENT(ItemInventory, ItemUnlocked, const std::string&, const std::string&)
ZR_HUB_EVENT(ItemInventory, ItemSkipped, const std::string&, const std::string&)

void ItemInventory::SendItemEquippedEvent(const std::string& clientID, const std::string& inventoryID) {
    ItemEquipped().Invoke(clientID, inventoryID);
}
void ItemInventory::SendItemUnEquippedEvent(const std::string& clientID, const std::string& inventoryID) {
    ItemUnEquipped().Invoke(clientID, inventoryID);
}
void ItemInventory::SendItemUnlockedEvent(const std::string& clientID, const std::string& inventoryID) {
    ItemUnlocked().Invoke(clientID, inventoryID);
}
void ItemInventory::SendItemSkippedEvent(const std::string& clientID, const std::string& inventoryID) {
    ItemSkipped().Invoke(clientID, inventoryID);
}

void ItemInventory::ConfigureSystem(const std::vector<std::string>& defaultItems, const std::string& inventoryID) {
    // Set before anything else, since the reads below and each Save use it as their sub-key. The
    // four lists are replaced whole, so configuring for another inventory carries nothing over.
    m_inventoryId = inventoryID;
    m_seenItems = Bucket::GetSeenItems(m_inventoryId, {});
    m_equippedItems = Bucket::GetEquippedItems(m_inventoryId, {});
    m_skippedItems = Bucket::GetSkippedItems(m_inventoryId, {});
    m_unlockedItems = Bucket::GetUnlockedItems(m_inventoryId, {});

    // Moves a single equipped item stored under the older key into the list, then deletes that key
    // so the move happens once. It needs the unlocked list loaded, because Equip refuses an id
    // that is not in it, and it precedes the defaults so that a moved item keeps them from being
    // equipped.
    const std::string legacyEquipped = Bucket::GetCurrentCosmeticItem(m_inventoryId, {}).value_or("");
    if (!legacyEquipped.empty()) {
        Equip(legacyEquipped);
        if (Bucket* bucket = Bucket::GetBucket()) bucket->DeleteKey(Bucket::CURRENT_COSMETIC_ITEM, m_inventoryId);
    }

    // A filled unlocked list marks an inventory used before: defaults then only fill an empty
    // equipped list. With unlocked a and b, nothing equipped and default a, a is equipped again,
    // also after an earlier UnEquipAll. Otherwise the defaults start out unlocked, equipped and
    // seen, without events.
    if (!m_unlockedItems.empty()) {
        if (m_equippedItems.empty()) m_equippedItems = defaultItems;
    } else {
        for (const std::string& clientID : defaultItems) {
            m_unlockedItems.push_back(clientID);
            m_equippedItems.push_back(clientID);
            m_seenItems.push_back(clientID);
        }
    }
    Save();
}

void ItemInventory::ConfigureSystem(const std::vector<const InventoryItemData*>& defaultItems,
                                    const std::string& inventoryID) {
    std::vector<std::string> clientIDs;
    clientIDs.reserve(defaultItems.size());
    // Null entries are dropped, so the id list can be shorter than the input.
    for (const InventoryItemData* item : defaultItems)
        if (item) clientIDs.push_back(item->clientID);
    ConfigureSystem(clientIDs, inventoryID);
}

void ItemInventory::ConfigureSystem(const InventoryItemData& defaultItem, const std::string& inventoryID) {
    ConfigureSystem(std::vector<std::string>{defaultItem.clientID}, inventoryID);
}

void ItemInventory::UnlockItem(const std::string& clientID) {
    // A repeated unlock does nothing: no second entry, event or save.
    if (clientID.empty() || HasUnlockedItem(clientID)) return;
    m_unlockedItems.push_back(clientID);
    m_seenItems.push_back(clientID);
    // Listeners run before the save, so they find the item in this object's lists but not yet in
    // the bucket.
    SendItemUnlockedEvent(clientID, m_inventoryId);
    Save();
}

void ItemInventory::Equip(const std::string& clientID) {
    // Other equipped items stay on, so several can be equipped at once; a caller that wants a swap
    // has to call UnEquip for the old one.
    if (!HasUnlockedItem(clientID) || HasEquippedItem(clientID)) return;
    m_equippedItems.push_back(clientID);
    Save();
    SendItemEquippedEvent(clientID, m_inventoryId);
}

void ItemInventory::UnEquip(const std::string& clientID) {
    // The item must still be unlocked here, so unequip it before locking it; after
    // LockItemWithClientId this returns without a change.
    if (!HasUnlockedItem(clientID) || !HasEquippedItem(clientID)) return;
    std::erase(m_equippedItems, clientID);
    Save();
    SendItemUnEquippedEvent(clientID, m_inventoryId);
}

void ItemInventory::UnEquipAll() {
    // Clears the list in one step and raises no ItemUnEquipped events, so listeners do not hear of
    // it.
    m_equippedItems.clear();
    Save();
}

void ItemInventory::LockItemWithClientId(const std::string& clientID) {
    if (!HasUnlockedItem(clientID)) return;
    std::erase(m_unlockedItems, clientID);
    Save();
}

void ItemInventory::SkipItemWithClientID(const std::string& clientID) {
    // Only an item that is not unlocked can be skipped. Skipping also marks it seen, and that mark
    // remains after ClearSkippedItems.
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        m_skippedItems.push_back(clientID);
        m_seenItems.push_back(clientID);
        SendItemSkippedEvent(clientID, m_inventoryId);
    }
    Save();
}

void ItemInventory::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void ItemInventory::RemoveFromSeenItems(const std::string& clientID) {
    // Takes out the first match only and does not save; the change reaches the bucket with the
    // next Save.
    if (const auto found = std::ranges::find(m_seenItems, clientID); found != m_seenItems.end())
        m_seenItems.erase(found);
}

// Writes all four lists whichever one changed, then asks the core to store the buckets. Without a
// core the values are still handed to the bucket setters, but no store is requested.
void ItemInventory::Save() const {
    Bucket::SetUnlockedItems(m_inventoryId, m_unlockedItems);
    Bucket::SetEquippedItems(m_inventoryId, m_equippedItems);
    Bucket::SetSkippedItems(m_inventoryId, m_skippedItems);
    Bucket::SetSeenItems(m_inventoryId, m_seenItems);
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
}

bool ItemInventory::HasUnlockedItem(const std::string& clientID) const { return Contains(m_unlockedItems, clientID); }
bool ItemInventory::HasEquippedItem(const std::string& clientID) const { return Contains(m_equippedItems, clientID); }
bool ItemInventory::HasSkippedItem(const std::string& clientID) const { return Contains(m_skippedItems, clientID); }

}  // namespace ZRGameplay
