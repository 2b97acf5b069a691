#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/settings/Requests/Inventory.h"
#include "sdk/settings/Requests/InventoryCategory.h"
#include "sdk/settings/Requests/InventoryGroup.h"
#include "sdk/settings/Requests/InventoryItem.h"
#include "sdk/settings/Requests/ItemRarity.h"
#include "sdk/settings/Requests/Product.h"

namespace ZRVorna {

class MutationHistoryManager;

// The catalogue's inventory items with their groups, categories and rarities, what the player
// owns of them (the ledger's counts plus the balances an older version cached), and the grants of
// a product. Lookups answer null or an empty
// list when nothing matches. Main thread only.
class InventoryItemManager {
public:
    using InventoryItem = ZRServer::Requests::InventoryItem;
    using InventoryGroup = ZRServer::Requests::InventoryGroup;
    using InventoryCategory = ZRServer::Requests::InventoryCategory;
    using ItemRarity = ZRServer::Requests::ItemRarity;
    using Product = ZRServer::Requests::Product;

    // Keeps the ledger and loads the catalogue; raises InventoryFetched, then InventoryItemsFetched.
    void Initialise(MutationHistoryManager& mutationHistoryManager);
    void GetInventoryAndInventoryItems();

    [[nodiscard]] const std::vector<InventoryItem>& GetInventoryItems() const noexcept { return m_inventoryItems; }
    [[nodiscard]] bool HasInventory() const noexcept { return !m_inventoryItems.empty(); }

    [[nodiscard]] const InventoryItem* GetInventoryItemWithClientID(const std::string& clientID) const;
    [[nodiscard]] const InventoryItem* GetInventoryItemWithCode(const std::string& code) const;
    [[nodiscard]] const InventoryGroup* GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithID(const std::string& id) const;
    // The rarity of the first item with the client id that names one.
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    // The items of the last rarity with that code.
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByRarity(const std::string& rarity) const;
    // The items of the category with that object id.
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByCategory(const std::string& category) const;
    [[nodiscard]] std::string GetInventoryCategoryCode(const std::string& categoryID) const;

    // Owned when the legacy cache or the ledger holds a count other than 0.
    [[nodiscard]] bool GetPlayerOwnsInventoryItem(const InventoryItem& item) const;
    // The legacy cached count plus the ledger's.
    [[nodiscard]] std::int32_t GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem& item) const;
    // The "base_inventory" document of the legacy cache; null without one.
    [[nodiscard]] static std::shared_ptr<const ZRServer::Requests::Inventory> GetInventoryObjectFromCache();

    // Records what the product gives (currencies and items), with a "game_item" event for each.
    void PurchaseInventoryItemsAndCurrenciesFromProduct(const Product& product);

private:
    [[nodiscard]] static std::int32_t CachedBalanceOf(const std::string& code);
    template <typename Predicate>
    [[nodiscard]] std::vector<const InventoryItem*> ItemsWhere(Predicate predicate) const;

    std::vector<InventoryItem> m_inventoryItems;
    // Index into m_inventoryItems.
    std::map<std::string, std::size_t, std::less<>> m_inventoryItemsByCode;
    std::map<std::string, InventoryGroup, std::less<>> m_inventoryGroups;
    std::map<std::string, InventoryCategory, std::less<>> m_inventoryCategories;
    std::vector<ItemRarity> m_itemRarities;
    MutationHistoryManager* m_mutationHistoryManager = nullptr;
};

}  // namespace ZRVorna
