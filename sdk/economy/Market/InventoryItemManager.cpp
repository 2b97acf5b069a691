/*
 * Sorts the catalogue's documents into tables of items, groups, categories and rarities, and
 * answers lookups from them. The tables are filled in one pass and then only read until the next
 * load, which is why lookups can hand out pointers into them. Counts are not held here: they are
 * put together at each call from the legacy cache and the ledger. Product grants go the other way,
 * into the ledger, with an analytics event after each. Initialise must come before any ownership
 * query or grant, since these use the ledger pointer it sets.
 */
#include "sdk/economy/Market/InventoryItemManager.h"

#include <algorithm>
#include <memory>

#include "sdk/analytics/Events/EconomySchemas.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/economy/Ledger/MutationHistoryManager.h"
#include "sdk/economy/Legacy/ServerCacheUtils.h"
#include "sdk/economy/Market/BakedCatalogue.h"
#include "sdk/economy/Market/MarketEvents.h"

namespace ZRVorna {

// The ledger is stored before the load because the load raises events, and a handler may ask at
// once what the player owns. Only the address is kept, so the ledger must outlive its use here.
void InventoryItemManager::Initialise(MutationHistoryManager& mutationHistoryManager) {
    m_mutationHistoryManager = &mutationHistoryManager;
    GetInventoryAndInventoryItems();
}

// Every table is emptied first, so a reload replaces the old content. Pointers from earlier
// lookups are invalid afterwards.
void InventoryItemManager::GetInventoryAndInventoryItems() {
    m_inventoryItems.clear();
    m_inventoryItemsByCode.clear();
    m_inventoryGroups.clear();
    m_inventoryCategories.clear();
    m_itemRarities.clear();
    for (const BakedCatalogue::Document& document : BakedCatalogue::Load()) {
        const std::string& kind = document.objectType;
        if (kind == "inventory_item") {
            InventoryItem item = BakedCatalogue::ToRecord<InventoryItem>(document);
            // The size before the append is the index the item is about to get. For items with the
            // codes a, b, a the index holds a at 0 and b at 1; the third item is still appended,
            // so it shows up in the list and in filters, but not in lookups by code.
            BakedCatalogue::KeepFirst(m_inventoryItemsByCode, item.code, m_inventoryItems.size(), "item code");
            m_inventoryItems.push_back(std::move(item));
        } else if (kind == "inventory_group") {
            InventoryGroup group = BakedCatalogue::ToRecord<InventoryGroup>(document);
            BakedCatalogue::KeepFirst(m_inventoryGroups, group.objectID, std::move(group), "inventory group");
        } else if (kind == "inventory_category" || kind == "inventory_item_category") {
            // Both object types share one table, so an id used once by each of them counts as a
            // duplicate.
            InventoryCategory category = BakedCatalogue::ToRecord<InventoryCategory>(document);
            BakedCatalogue::KeepFirst(m_inventoryCategories, category.objectID, std::move(category), "inventory category");
        } else if (kind == "item_rarity") {
            // Rarities are kept without a check for duplicates: a lookup by id finds the first,
            // GetInventoryItemsByRarity the last with its code.
            m_itemRarities.push_back(BakedCatalogue::ToRecord<ItemRarity>(document));
        }
    }
    // Raised after the loop so that handlers see complete tables; raised as well when the
    // catalogue gave no documents.
    MarketEvents::SendEventInventoryFetched();
    MarketEvents::SendEventInventoryItemsFetched();
}

// Collects pointers into m_inventoryItems in catalogue order, valid until the next load. As a
// private template it can be defined here, ahead of its uses.
template <typename Predicate>
std::vector<const InventoryItemManager::InventoryItem*> InventoryItemManager::ItemsWhere(Predicate predicate) const {
    std::vector<const InventoryItem*> items;
    for (const InventoryItem& item : m_inventoryItems)
        if (predicate(item)) items.push_back(&item);
    return items;
}

const InventoryItemManager::InventoryItem* InventoryItemManager::GetInventoryItemWithClientID(
    const std::string& clientID) const {
    const auto found = std::find_if(m_inventoryItems.begin(), m_inventoryItems.end(),
                                    [&clientID](const InventoryItem& item) { return item.clientID == clientID; });
    return found == m_inventoryItems.end() ? nullptr : &*found;
}

const InventoryItemManager::InventoryItem* InventoryItemManager::GetInventoryItemWithCode(const std::string& code) const {
    const auto found = m_inventoryItemsByCode.find(code);
    return found == m_inventoryItemsByCode.end() ? nullptr : &m_inventoryItems[found->second];
}

const InventoryItemManager::InventoryGroup* InventoryItemManager::GetInventoryItemGroupWithGroupID(
    const std::string& groupID) const {
    const auto found = m_inventoryGroups.find(groupID);
    return found == m_inventoryGroups.end() ? nullptr : &found->second;
}

const InventoryItemManager::ItemRarity* InventoryItemManager::GetInventoryItemRarietyWithID(const std::string& id) const {
    const auto found = std::find_if(m_itemRarities.begin(), m_itemRarities.end(),
                                    [&id](const ItemRarity& rarity) { return rarity.objectID == id; });
    return found == m_itemRarities.end() ? nullptr : &*found;
}

const InventoryItemManager::ItemRarity* InventoryItemManager::GetInventoryItemRarietyWithClientID(
    const std::string& clientID) const {
    // An item whose rarity id matches no rarity is passed over. If two items share the client id
    // and only the second names a known rarity, that one is returned.
    for (const InventoryItem* item : ItemsWhere([&clientID](const InventoryItem& i) { return i.clientID == clientID; }))
        if (const ItemRarity* rarity = GetInventoryItemRarietyWithID(item->itemRarityID)) return rarity;
    return nullptr;
}

std::vector<const InventoryItemManager::InventoryItem*> InventoryItemManager::GetInventoryItemsByRarity(
    const std::string& rarity) const {
    const auto found = std::find_if(m_itemRarities.rbegin(), m_itemRarities.rend(),
                                    [&rarity](const ItemRarity& r) { return r.code == rarity; });
    if (found == m_itemRarities.rend()) return {};
    // Items refer to their rarity by object id, so the code asked for is translated first.
    const std::string& rarityID = found->objectID;
    return ItemsWhere([&rarityID](const InventoryItem& item) { return item.itemRarityID == rarityID; });
}

std::vector<const InventoryItemManager::InventoryItem*> InventoryItemManager::GetInventoryItemsByCategory(
    const std::string& category) const {
    // An unknown category gives an empty list even if some items carry that id.
    if (!m_inventoryCategories.contains(category)) return {};
    return ItemsWhere([&category](const InventoryItem& item) { return item.categoryID == category; });
}

// An empty result stands for an unknown id as well as for a category whose own code is empty.
std::string InventoryItemManager::GetInventoryCategoryCode(const std::string& categoryID) const {
    const auto found = m_inventoryCategories.find(categoryID);
    return found == m_inventoryCategories.end() ? std::string() : found->second.code;
}

std::shared_ptr<const ZRServer::Requests::Inventory> InventoryItemManager::GetInventoryObjectFromCache() {
    return ServerCacheUtils::GetFromCache<ZRServer::Requests::Inventory>("base_inventory");
}

// No cache and no entry for the code both count as 0, so callers can add the result without a
// check.
std::int32_t InventoryItemManager::CachedBalanceOf(const std::string& code) {
    const auto cached = GetInventoryObjectFromCache();
    if (!cached) return 0;
    const auto found = cached->balances.find(code);
    return found == cached->balances.end() ? 0 : found->second;
}

bool InventoryItemManager::GetPlayerOwnsInventoryItem(const InventoryItem& item) const {
    ZRCore::Debugging::Debugger::Log("GetPlayerOwnsInventoryItem code: " + item.code, SharedSystems::MARKET);
    // The cache and the ledger are tested one after the other, not as a sum; the ledger is asked
    // only when the cached count is 0.
    return CachedBalanceOf(item.code) != 0 || m_mutationHistoryManager->GetInventoryItemBalance(item.code) != 0;
}

std::int32_t InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem& item) const {
    return CachedBalanceOf(item.code) + m_mutationHistoryManager->GetInventoryMutation(item.code);
}

// Any related type other than "currency" is booked as an inventory item. A product giving 100 of a
// currency and 1 of an item makes one bank and one inventory transaction, and one without side
// effects does nothing.
void InventoryItemManager::PurchaseInventoryItemsAndCurrenciesFromProduct(const Product& product) {
    for (const Product::SideEffect& sideEffect : product.sideEffects) {
        if (sideEffect.relatedObjectType == "currency")
            m_mutationHistoryManager->DoBankTransaction(sideEffect.relatedCode, sideEffect.quantity, std::string());
        else
            m_mutationHistoryManager->DoInventoryTransaction(sideEffect.relatedCode, sideEffect.quantity);
        // Analytics may be absent; the grant is already recorded by then and does not depend on
        // it.
        if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
            analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::GameItemSchema>(
                sideEffect.relatedCode, sideEffect.quantity, "purchase from product " + product.code));
    }
}

}  // namespace ZRVorna
