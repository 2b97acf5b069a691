/*
 * Decides which cosmetics the shop offers and what unlocking, equipping or skipping one does, on
 * top of an inventory that stores ids only. Init keeps raw copies of the scene's lists for
 * look-ups by id; Start then builds the catalogue, from local data or the backend settings, and
 * loads the inventory against it. A settings update applies the backend values and loads the
 * inventory again. Item objects are shared, so values the backend writes into them reach
 * everything that holds them.
 */
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"

#include <algorithm>
#include <unordered_set>

#include "kit/ObjectCustomisation/BucketObjectCustomisation.h"
#include "kit/ObjectCustomisation/CosmeticsBank.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/ObjectCustomisation/ShopCosmeticAnalytics.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/Debug.h"
#include "platform/engine/maths/Random.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRGameplay {

namespace {

// Compares addresses, not client ids: a copy of an item with the same id does not count as being
// in the list.
template <typename List>
[[nodiscard]] bool ContainsObject(const List& list, const void* object) {
    return std::ranges::any_of(list, [object](const auto& entry) { return entry.get() == object; });
}

[[nodiscard]] bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

}  // namespace

// ---- Scene data and look-ups ----

void ObjectCustomisationManager::SetTabToUse(CategoryPtr category, bool force) {
    m_tabToUse = std::move(category);
    m_forceTab = force;
}

// Searches the raw list, which keeps the items the backend left out of m_itemsOrder, so an id the
// shop no longer lists still resolves and still passes IsClientIDValid. The first match wins; null
// when none has the id.
ObjectCustomisationManager::ItemPtr ObjectCustomisationManager::FindItem(const std::string& clientID) const {
    const auto found = std::ranges::find_if(m_rawListItems, [&](const ItemPtr& item) { return item->clientID == clientID; });
    return found == m_rawListItems.end() ? nullptr : *found;
}

ObjectCustomisationManager::CategoryPtr ObjectCustomisationManager::FindCategory(const std::string& clientID) const {
    const auto found = std::ranges::find_if(m_rawListCategories,
                                            [&](const CategoryPtr& category) { return category->clientID == clientID; });
    return found == m_rawListCategories.end() ? nullptr : *found;
}

// Matches by address. The result points into m_sortedItems and is no longer valid once
// OrganiseItems rebuilds it.
ObjectCustomisationManager::ItemList* ObjectCustomisationManager::SortedListOf(
    const ObjectCustomisationCategoryData* category) {
    const auto found = std::ranges::find_if(m_sortedItems, [category](const auto& entry) { return entry.first.get() == category; });
    return found == m_sortedItems.end() ? nullptr : &found->second;
}

ObjectCustomisationManager::ItemList ObjectCustomisationManager::GetDataForCategory(
    const ObjectCustomisationCategoryData* category) {
    ItemList* items = SortedListOf(category);
    if (!items) return {};
    // Erases from the stored list, not just from the returned copy: default items are then also
    // missing for GetRandomItems and CanAffordItemInCategory until OrganiseItems runs again.
    if (!m_showDefaultItems) std::erase_if(*items, [](const ItemPtr& item) { return item->isDefault; });
    return *items;
}

ObjectCustomisationManager::ItemList ObjectCustomisationManager::GetLockedItems(
    const ObjectCustomisationCategoryData* category) {
    ItemList items = GetDataForCategory(category);
    std::erase_if(items, [this](const ItemPtr& item) { return m_inventory.HasUnlockedItem(item->clientID); });
    return items;
}

int ObjectCustomisationManager::GetIndexOfCategory(const ObjectCustomisationCategoryData* category) const {
    const auto found = std::ranges::find_if(m_categoryOrder, [category](const CategoryPtr& entry) { return entry.get() == category; });
    return found == m_categoryOrder.end() ? -1 : static_cast<int>(found - m_categoryOrder.begin());
}

bool ObjectCustomisationManager::IsItemMultiEquip(const ObjectCustomisationItemData& item) {
    const CategoryPtr category = item.Category();
    return category && category->multiEquipInSameCategory;
}

std::int32_t ObjectCustomisationManager::GetPrice(const std::string& clientID) const {
    const ItemPtr item = FindItem(clientID);
    return item ? item->price : BACK_UP_COST;
}

bool ObjectCustomisationManager::IsVideoReward(const std::string& clientID) const {
    const ItemPtr item = FindItem(clientID);
    return item && item->isRewardVideo;
}

engine::ResourceRef<engine::Sprite> ObjectCustomisationManager::GetItemDisplayImage(const std::string& clientID) const {
    const ItemPtr item = FindItem(clientID);
    return item ? item->displayImage : engine::ResourceRef<engine::Sprite>();
}

int ObjectCustomisationManager::GetUnlockLevel(const ObjectCustomisationItemData& /*item*/) { return 0; }

bool ObjectCustomisationManager::IsClientIDValid(const std::string& clientID) const {
    return !clientID.empty() && FindItem(clientID) != nullptr;
}

std::string ObjectCustomisationManager::CategoryId(const ObjectCustomisationItemData& item) {
    const CategoryPtr category = item.Category();
    return category ? category->clientID : std::string();
}

// ---- Ownership and equipping ----

bool ObjectCustomisationManager::HasUnlocked(const std::string& clientID) const {
    return m_inventory.HasUnlockedItem(clientID);
}

ObjectCustomisationManager::ItemList ObjectCustomisationManager::GetEquippedItems() const {
    ItemList equipped;
    for (const std::string& clientID : m_inventory.GetEquippedItems())
        if (ItemPtr item = clientID.empty() ? nullptr : FindItem(clientID)) equipped.push_back(std::move(item));
    return equipped;
}

const std::vector<std::string>& ObjectCustomisationManager::GetEquippedItemsClientIDs() const {
    return m_inventory.GetEquippedItems();
}

// Follows one of three rules. In single-category mode everything comes off and the item goes on;
// in a multi-equip category the request toggles the item; otherwise the item replaces what its
// category wears. With hat A worn, a request for hat B leaves only B, and a second request for B
// leaves it worn. The inventory equips only unlocked ids, so under the first and last rule a
// locked item leaves nothing in its place.
void ObjectCustomisationManager::EquipCustomisation(const ObjectCustomisationItemData& item) {
    if (!IsClientIDValid(item.clientID)) return;
    if (m_equipAsSingleCategory) {
        m_inventory.UnEquipAll();
        m_inventory.Equip(item.clientID);
    } else if (IsItemMultiEquip(item)) {
        if (m_inventory.HasEquippedItem(item.clientID))
            m_inventory.UnEquip(item.clientID);
        else
            m_inventory.Equip(item.clientID);
    } else {
        const std::string categoryId = CategoryId(item);
        for (const ItemPtr& other : m_itemsOrder)
            if (CategoryId(*other) == categoryId) m_inventory.UnEquip(other->clientID);
        m_inventory.Equip(item.clientID);
    }
    // Sent after the inventory has changed, because the model parts read the equipped list in
    // their handlers.
    ObjectCustomisationEvents::SendItemEquipped(&item);
}

void ObjectCustomisationManager::ToggleEquipped(const ObjectCustomisationItemData& item) { EquipCustomisation(item); }

void ObjectCustomisationManager::EquipCustomisationWithClientId(const std::string& clientID) {
    if (const ItemPtr item = FindItem(clientID)) EquipCustomisation(*item);
}

void ObjectCustomisationManager::UnlockCustomisationWithClientID(const std::string& clientID, bool equip) {
    if (!IsClientIDValid(clientID)) {
        engine::Debug::LogError(clientID + "  is not a valid unlock id");
        return;
    }
    // The unlock must precede the equip, as the inventory equips only unlocked ids. The id check
    // above ensures that FindItem returns an item below.
    m_inventory.UnlockItem(clientID);
    if (equip) EquipCustomisation(*FindItem(clientID));
    CheckSeenItems();
}

void ObjectCustomisationManager::UnlockCustomisation(const ObjectCustomisationItemData& item, bool equip) {
    UnlockCustomisationWithClientID(item.clientID, equip);
    ShopCosmeticAnalytics{.categoryClientID = CategoryId(item),
                          .itemClientID = item.clientID,
                          .cost = item.price,
                          .balance = CosmeticsBank::Balance(),
                          .isRewardVideo = item.isRewardVideo,
                          .isRandomUnlock = item.isRandomUnlock}
        .Close();
}

// Raises ItemPurchased last, after the unlock and, with equip set, after ItemEquipped, so handlers
// read the finished state. The balance is not tested here; that is left to the caller.
void ObjectCustomisationManager::PurchaseCustomisation(const ObjectCustomisationItemData& item, bool equip) {
    UnlockCustomisation(item, equip);
    ObjectCustomisationEvents::SendItemPurchased(&item);
}

void ObjectCustomisationManager::SkipCustomisationWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) {
        engine::Debug::LogError(clientID + "  is not a valid client id to skip");
        return;
    }
    m_inventory.SkipItemWithClientID(clientID);
    CheckSeenItems();
}

// Starts a new round of progress rewards once as many ids are seen as there are rewards; only the
// counts are compared. With three rewards, three seen ids and one of them skipped, that one leaves
// the seen list, two remain, and the skips are cleared. The clearing must come last, since the
// loop reads the skipped list.
void ObjectCustomisationManager::CheckSeenItems() {
    if (m_inventory.GetSeenItems().size() != m_progressRewardList.size()) return;
    for (const ItemPtr& item : m_progressRewardList)
        if (m_inventory.HasSkippedItem(item->clientID)) m_inventory.RemoveFromSeenItems(item->clientID);
    m_inventory.ClearSkippedItems();
}

// ---- Affordability, random unlock and availability ----

bool ObjectCustomisationManager::CanAfford(const std::string& clientID, bool includeRV) const {
    if (IsVideoReward(clientID)) return includeRV;
    return CosmeticsBank::CanAfford(GetPrice(clientID));
}

bool ObjectCustomisationManager::CanAffordAnyItem(bool includeRV) const {
    return std::ranges::any_of(m_itemsOrder, [&](const ItemPtr& item) {
        return !HasUnlocked(item->clientID) && CanAfford(item->clientID, includeRV) && !IsProgressReward(*item);
    });
}

bool ObjectCustomisationManager::IsLockedMoneyItem(const ObjectCustomisationItemData& item) const {
    return !HasUnlocked(item.clientID) && !item.isRewardVideo && !IsProgressReward(item);
}

bool ObjectCustomisationManager::CanAffordItemInCategory(const ObjectCustomisationCategoryData* category,
                                                         bool includeRV) const {
    const auto found = std::ranges::find_if(m_sortedItems, [category](const auto& entry) { return entry.first.get() == category; });
    if (found == m_sortedItems.end()) return false;
    return std::ranges::any_of(found->second, [&](const ItemPtr& item) {
        if (IsLockedMoneyItem(*item) && CosmeticsBank::CanAfford(item->price)) return true;
        return includeRV && !HasUnlocked(item->clientID) && item->isRewardVideo;
    });
}

ObjectCustomisationManager::ItemPtr ObjectCustomisationManager::FindMostExpensiveAffordableItem() {
    ItemPtr best;
    // Starting below zero lets a free item win, and the strict comparison keeps the first of equal
    // prices. With a balance of 100 and locked prices of 50, 80, 80 and 120, the first 80 is
    // returned; null when nothing qualifies.
    std::int64_t bestPrice = -1;
    // A copy: GetLockedItems may take default items out of the stored lists.
    const SortedItems sorted = m_sortedItems;
    for (const auto& [category, items] : sorted)
        for (const ItemPtr& item : GetLockedItems(category.get())) {
            if (item->isRewardVideo) continue;
            if (item->price > bestPrice && CosmeticsBank::CanAfford(item->price) && !IsProgressReward(*item)) {
                best = item;
                bestPrice = item->price;
            }
        }
    return best;
}

// The stored index picks a step of the price list and is clamped to it, so once the list is used
// up its last price stays. With prices 100, 200 and 300, index 1 gives 200 and index 5 gives 300.
// An empty list gives no price, which CanAffordRandomUnlock takes as not affordable.
std::optional<std::int32_t> ObjectCustomisationManager::GetRandomUnlockPrice(
    const ObjectCustomisationCategoryData& category) {
    const std::vector<std::int32_t>& prices = category.randomUnlockPrices;
    if (prices.empty()) return std::nullopt;
    const int index = BucketGameplaySubmodule::GetObjectCustomisationRandomUnlockIndex(category.clientID, 0);
    return prices[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(prices.size()) - 1))];
}

bool ObjectCustomisationManager::CanAffordRandomUnlock(const ObjectCustomisationCategoryData& category) const {
    const std::optional<std::int32_t> price = GetRandomUnlockPrice(category);
    if (!price || !CosmeticsBank::CanAfford(*price)) return false;
    return std::ranges::any_of(m_itemsOrder, [&](const ItemPtr& item) {
        return CategoryId(*item) == category.clientID && item->isRandomUnlock && !HasUnlocked(item->clientID);
    });
}

bool ObjectCustomisationManager::CanAffordAnyRandomUnlock() const {
    return std::ranges::any_of(m_categoryOrder, [this](const CategoryPtr& category) { return CanAffordRandomUnlock(*category); });
}

// The picks ignore ownership, so locked items can come up. A category whose list is empty still
// gets an entry, with an empty choice.
ObjectCustomisationManager::SortedItems ObjectCustomisationManager::GetRandomItems() const {
    SortedItems picked;
    for (const auto& [category, items] : m_sortedItems) {
        ItemList choice;
        if (!items.empty()) {
            // Picks are erased from this copy, so no list entry is chosen twice and m_sortedItems
            // stays whole.
            ItemList pool = items;
            const int count = category->multiEquipInSameCategory ? ZRCore::Random::Range(0, static_cast<int>(pool.size())) : 1;
            for (int i = 0; i < count; ++i) {
                const int index = ZRCore::Random::Range(0, static_cast<int>(pool.size()));
                choice.push_back(pool[static_cast<std::size_t>(index)]);
                pool.erase(pool.begin() + index);
            }
        }
        picked.emplace_back(category, std::move(choice));
    }
    return picked;
}

// The stored lists name the unavailable ids of a category, so an item counts as available until it
// is put there. A null item never does.
bool ObjectCustomisationManager::IsItemAvailable(const ObjectCustomisationItemData* item) {
    if (!item) return false;
    return !Contains(BucketObjectCustomisation::GetUnavailableItems(CategoryId(*item), {}), item->clientID);
}

// Adds the id only when it is absent, so repeated calls do not make the stored list grow.
void ObjectCustomisationManager::SetItemAsAvailable(const ObjectCustomisationItemData* item, bool available) {
    if (!item) return;
    const std::string categoryId = CategoryId(*item);
    std::vector<std::string> unavailable = BucketObjectCustomisation::GetUnavailableItems(categoryId, {});
    if (available)
        std::erase(unavailable, item->clientID);
    else if (!Contains(unavailable, item->clientID))
        unavailable.push_back(item->clientID);
    BucketObjectCustomisation::SetUnavailableItems(categoryId, unavailable);
}

// ---- Progress rewards ----

bool ObjectCustomisationManager::IsProgressReward(const ObjectCustomisationItemData& item) const {
    return ContainsObject(m_progressRewardList, &item);
}

bool ObjectCustomisationManager::IsProgressRewardSkipped(const ObjectCustomisationItemData& item) const {
    return m_inventory.HasSkippedItem(item.clientID);
}

bool ObjectCustomisationManager::HasUnlockedAllProgressRewardItems() const {
    return std::ranges::all_of(m_progressRewardList, [this](const ItemPtr& item) { return HasUnlocked(item->clientID); });
}

// Offers untouched rewards before skipped ones, each group in list order. With A owned, B skipped
// and C untouched the answer is C; once C is owned too, it is B. Null when neither pass finds one.
const InventoryItemData* ObjectCustomisationManager::GetNextProgressRewardUnlock() const {
    for (const ItemPtr& item : m_progressRewardList)
        if (!m_inventory.HasEquippedItem(item->clientID) && !HasUnlocked(item->clientID) &&
            !m_inventory.HasSkippedItem(item->clientID))
            return item.get();
    for (const ItemPtr& item : m_progressRewardList)
        if (m_inventory.HasSkippedItem(item->clientID) && !HasUnlocked(item->clientID)) return item.get();
    return nullptr;
}

void ObjectCustomisationManager::UnlockItemWithClientId(const std::string& clientID, bool equip) {
    UnlockCustomisationWithClientID(clientID, equip);
}

void ObjectCustomisationManager::SkipItemWithClientId(const std::string& clientID) {
    SkipCustomisationWithClientID(clientID);
}

// ---- Catalogue building ----

void ObjectCustomisationManager::Init() {
    // Taken before the backend replaces the two order lists: the raw lists keep what the scene
    // supplied, so a later settings update can bring back an item or category that an earlier one
    // left out.
    m_rawListCategories = m_categoryOrder;
    m_rawListItems = m_itemsOrder;
    // A local reward need not be in m_itemsOrder; without this step FindItem would miss it and
    // UnlockItemWithClientId would reject its id.
    if (m_useLocalData)
        for (const ItemPtr& item : m_progressRewardList)
            if (!ContainsObject(m_rawListItems, item.get())) m_rawListItems.push_back(item);
    m_gameSettingsUpdated =
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { OnGameSettingsUpdated(); });
}

// The catalogue is settled before the inventory loads, because the default items are taken from
// m_itemsOrder by the isDefault flags, which the backend may overwrite.
void ObjectCustomisationManager::Start() {
    if (m_useLocalData)
        OrganiseItems();
    else
        ApplyBackendSettings();
    SetUpInventory();
}

void ObjectCustomisationManager::OnDestroy() {
    // The handler captures this object's address, so the subscription must not outlive it.
    m_gameSettingsUpdated.Reset();
    MonoSingleton::OnDestroy();
}

// With local data the first call returns at once, but the inventory is still read again and
// EquippedItemsLoaded raised.
void ObjectCustomisationManager::OnGameSettingsUpdated() {
    ApplyBackendSettings();
    SetUpInventory();
}

// Groups m_itemsOrder by category, which stand in the order of their first item: hat1, shoe1, hat2
// gives the hats with hat1 and hat2, then the shoes with shoe1. A category without items gets no
// entry, so GetDataForCategory returns an empty list for it.
void ObjectCustomisationManager::OrganiseItems() {
    m_sortedItems.clear();
    for (const ItemPtr& item : m_itemsOrder) {
        const CategoryPtr category = item->Category();
        ItemList* list = SortedListOf(category.get());
        if (!list) list = &m_sortedItems.emplace_back(category, ItemList{}).second;
        list->push_back(item);
    }
}

// Overlays the backend's records on the local objects and adopts the records' order. Ids that
// match nothing local are logged and skipped, a category together with its items. Without settings
// it returns before changing anything, so the previous catalogue stays in use.
void ObjectCustomisationManager::ApplyBackendSettings() {
    if (m_useLocalData) return;
    const ZRCore::Umbrella::VornaGameSettingsAccess* access = ZRCore::Umbrella::VornaGameSettings();
    const auto settingsObject = access ? access->GetVornaGameSettings() : nullptr;
    if (!settingsObject) {
        engine::Debug::LogError("Object customisation settings are null");
        return;
    }
    const ZRVorna::ObjectCustomisationSettings& settings = settingsObject->objectCustomisationSettings;
    CategoryList categories;
    ItemList items;
    for (const auto& record : settings.categoryData) {
        const CategoryPtr category = FindCategory(record.clientID);
        if (!category) {
            engine::Debug::LogError(record.clientID + " doesn't match any local category");
            continue;
        }
        category->randomUnlockPrices = record.randomUnlockPrices;
        for (const auto& itemRecord : record.itemData) {
            const ItemPtr item = FindItem(itemRecord.clientID);
            if (!item) {
                engine::Debug::LogError(itemRecord.clientID + " doesn't match any local item");
                continue;
            }
            item->price = itemRecord.price;
            item->isDefault = itemRecord.isDefault;
            item->isRewardVideo = itemRecord.isRewardVideo;
            item->isRandomUnlock = itemRecord.isRandomUnlock;
            item->SetCategory(category);
            items.push_back(item);
        }
        categories.push_back(category);
    }
    m_categoryOrder = std::move(categories);
    m_itemsOrder = std::move(items);
    CheckCategories();
    OrganiseItems();
    m_progressRewardList.clear();
    for (const std::string& clientID : settings.progressRewardList)
        if (ItemPtr item = FindItem(clientID)) m_progressRewardList.push_back(std::move(item));
}

// Only reports; the list stays as it is. The ids matter because EquipCustomisation compares
// categories by them and the stored price index and unavailable items are keyed by them.
void ObjectCustomisationManager::CheckCategories() const {
    std::unordered_set<std::string> seen;
    for (const CategoryPtr& category : m_categoryOrder) {
        if (!category || category->clientID.empty()) {
            engine::Debug::LogError("One category data is missing the client ID");
            continue;
        }
        if (!seen.insert(category->clientID).second) engine::Debug::LogError("Dupped category " + category->clientID);
    }
}

// The order matters: the stored lists are read first, then the seen ids are pruned against the
// current reward list, then the legacy lists are merged in, and EquippedItemsLoaded comes last so
// that parts refresh from the final state.
void ObjectCustomisationManager::SetUpInventory() {
    std::vector<std::string> defaults;
    for (const ItemPtr& item : m_itemsOrder)
        if (item->isDefault) defaults.push_back(item->clientID);
    m_inventory.ConfigureSystem(defaults, std::string(OBJECT_CUSTOMISATION_INVENTORY_ID));
    RemoveSeenItemsThatAreNoProgressRewards();
    MigrateLegacyLists();
    ObjectCustomisationEvents::SendEquippedItemsLoaded();
}

// Ids that are no rewards would distort the count that CheckSeenItems compares. The loop walks a
// copy, because each removal changes the inventory's own list.
void ObjectCustomisationManager::RemoveSeenItemsThatAreNoProgressRewards() {
    const std::vector<std::string> seen = m_inventory.GetSeenItems();
    for (const std::string& clientID : seen) {
        const ItemPtr item = FindItem(clientID);
        if (!item || !IsProgressReward(*item)) m_inventory.RemoveFromSeenItems(clientID);
    }
}

// Moves the legacy lists of each category into m_inventory and deletes them. Unlocks go first,
// since equipping needs an unlocked id, and are passed on even for ids without an item. Equips
// need the item and go through EquipCustomisation, so they follow its rules and raise
// ItemEquipped.
void ObjectCustomisationManager::MigrateLegacyLists() {
    using Bucket = BucketGameplaySubmodule;
    Bucket* bucket = Bucket::GetBucket();
    if (!bucket) return;
    bool migrated = false;
    for (const CategoryPtr& category : m_categoryOrder) {
        const std::string& subKey = category->clientID;
        for (const std::string& clientID : Bucket::GetObjectCustomisationItemsUnlocked(subKey, {}))
            m_inventory.UnlockItem(clientID);
        // The compound assignment evaluates its right side even when migrated is already true, so
        // the deletion is attempted for every category.
        migrated |= bucket->DeleteKey(Bucket::OBJECT_CUSTOMISATION_ITEMS_UNLOCKED, subKey);
        for (const std::string& clientID : Bucket::GetObjectCustomisationItemsEquipped(subKey, {}))
            if (const ItemPtr item = FindItem(clientID)) EquipCustomisation(*item);
        migrated |= bucket->DeleteKey(Bucket::OBJECT_CUSTOMISATION_ITEMS_EQUIPPED, subKey);
    }
    // The deletions are saved at once: a second pass would toggle multi-equip items off again.
    if (ZRCore::Umbrella::CoreAccess* core = migrated ? ZRCore::Umbrella::Core() : nullptr) core->SaveBucketData();
}

}  // namespace ZRGameplay
