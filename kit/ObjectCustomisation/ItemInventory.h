#pragma once
// The persisted record of which items a player owns, wears, has skipped and has seen, for one
// inventory id: four lists of client ids in BucketGameplaySubmodule, each under its key followed
// by the inventory id, written back (and the buckets saved) after every change. It knows nothing
// of prices or rules; its owner applies those. Main thread only.

#include <string>
#include <vector>

#include "platform/engine/Event.h"

struct InventoryItemData;

namespace ZRGameplay {

class ItemInventory {
public:
    // (client id, inventory id).
    using StringEvent = ZRCore::Event<const std::string&, const std::string&>;

    [[nodiscard]] static StringEvent& ItemEquipped();
    [[nodiscard]] static StringEvent& ItemUnEquipped();
    [[nodiscard]] static StringEvent& ItemUnlocked();
    [[nodiscard]] static StringEvent& ItemSkipped();
    static void SendItemEquippedEvent(const std::string& clientID, const std::string& inventoryID);
    static void SendItemUnEquippedEvent(const std::string& clientID, const std::string& inventoryID);
    static void SendItemUnlockedEvent(const std::string& clientID, const std::string& inventoryID);
    static void SendItemSkippedEvent(const std::string& clientID, const std::string& inventoryID);

    // Reads the stored lists of the inventory id; on the very first start (nothing unlocked) the
    // default ids are unlocked, equipped and seen.
    void ConfigureSystem(const std::vector<std::string>& defaultItems, const std::string& inventoryID);
    void ConfigureSystem(const std::vector<const InventoryItemData*>& defaultItems, const std::string& inventoryID);
    void ConfigureSystem(const InventoryItemData& defaultItem, const std::string& inventoryID);

    // Ignores an empty or already unlocked id.
    void UnlockItem(const std::string& clientID);
    // Only an unlocked id that is not yet equipped.
    void Equip(const std::string& clientID);
    // Only an unlocked id that is equipped.
    void UnEquip(const std::string& clientID);
    void UnEquipAll();
    // Equipped and seen lists stay as they are.
    void LockItemWithClientId(const std::string& clientID);
    // Only a non-empty id that is not unlocked is recorded; saves in every case.
    void SkipItemWithClientID(const std::string& clientID);
    void ClearSkippedItems();
    // Not saved until the next change.
    void RemoveFromSeenItems(const std::string& clientID);
    void Save() const;

    [[nodiscard]] bool HasUnlockedItem(const std::string& clientID) const;
    [[nodiscard]] bool HasEquippedItem(const std::string& clientID) const;
    [[nodiscard]] bool HasSkippedItem(const std::string& clientID) const;
    [[nodiscard]] int NumberOfItemsUnlocked() const noexcept { return static_cast<int>(m_unlockedItems.size()); }
    [[nodiscard]] int NumberOfCosmeticsSkipped() const noexcept { return static_cast<int>(m_skippedItems.size()); }
    [[nodiscard]] const std::vector<std::string>& GetUnlockedItems() const noexcept { return m_unlockedItems; }
    [[nodiscard]] const std::vector<std::string>& GetEquippedItems() const noexcept { return m_equippedItems; }
    [[nodiscard]] const std::vector<std::string>& GetSeenItems() const noexcept { return m_seenItems; }

private:
    std::string m_inventoryId;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenItems;
    std::vector<std::string> m_equippedItems;
};

}  // namespace ZRGameplay
