#pragma once
// The cosmetics catalogue: categories and items set on the manager's scene object (overlaid by the
// backend cosmetics settings when local data is off), the equip and unlock rules, affordability,
// random-unlock prices, the availability list that holds items back, progress rewards and
// look-ups by client id. Item state lives in its ItemInventory under "ociid"; equip and purchase
// are reported through ObjectCustomisationEvents. Configuration errors go to the engine's error
// log; nothing is thrown. Main thread only.
//
// Index: scene data and look-ups; ownership and equipping; affordability, random unlock and
// availability; progress rewards; catalogue building.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/ObjectCustomisation/ItemInventory.h"
#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationItemData.h"
#include "platform/engine/Event.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/economy/Interface/IProgressRewardable.h"

namespace ZRGameplay {

class ObjectCustomisationManager : public ZRCore::Utils::MonoSingleton<ObjectCustomisationManager>,
                                   public ZRGameCore::IProgressRewardable {
public:
    using ItemPtr = std::shared_ptr<ObjectCustomisationItemData>;
    using CategoryPtr = std::shared_ptr<ObjectCustomisationCategoryData>;
    using ItemList = std::vector<ItemPtr>;
    using CategoryList = std::vector<CategoryPtr>;
    // Categories in the order of their first item, each with its items in catalogue order.
    using SortedItems = std::vector<std::pair<CategoryPtr, ItemList>>;

    static constexpr std::string_view OBJECT_CUSTOMISATION_INVENTORY_ID = "ociid";
    // The price answered for a client id that matches no item.
    static constexpr std::int32_t BACK_UP_COST = 500;

    // Scene data, set before the manager's first frame.
    void SetUseLocalData(bool useLocalData) noexcept { m_useLocalData = useLocalData; }
    void SetCategoryOrder(CategoryList categories) { m_categoryOrder = std::move(categories); }
    void SetItemsOrder(ItemList items) { m_itemsOrder = std::move(items); }
    void SetShowDefaultItems(bool show) noexcept { m_showDefaultItems = show; }
    void SetEquipAsSingleCategory(bool single) noexcept { m_equipAsSingleCategory = single; }
    void SetProgressRewardList(ItemList items) { m_progressRewardList = std::move(items); }

    [[nodiscard]] const CategoryPtr& TabToUse() const noexcept { return m_tabToUse; }
    [[nodiscard]] bool ForceTab() const noexcept { return m_forceTab; }
    [[nodiscard]] const CategoryList& Categories() const noexcept { return m_categoryOrder; }
    void SetTabToUse(CategoryPtr category, bool force);

    // Look-ups; all search every locally known item or category.
    [[nodiscard]] ItemPtr FindItem(const std::string& clientID) const;
    [[nodiscard]] CategoryPtr FindCategory(const std::string& clientID) const;
    // With default items hidden, they are first taken out of the stored list for good.
    [[nodiscard]] ItemList GetDataForCategory(const ObjectCustomisationCategoryData* category);
    [[nodiscard]] ItemList GetLockedItems(const ObjectCustomisationCategoryData* category);
    // -1 when the category is not offered.
    [[nodiscard]] int GetIndexOfCategory(const ObjectCustomisationCategoryData* category) const;
    [[nodiscard]] static bool IsItemMultiEquip(const ObjectCustomisationItemData& item);
    [[nodiscard]] std::int32_t GetPrice(const std::string& clientID) const;
    [[nodiscard]] bool IsVideoReward(const std::string& clientID) const;
    // Empty when no item has the id.
    [[nodiscard]] engine::ResourceRef<engine::Sprite> GetItemDisplayImage(const std::string& clientID) const;
    [[nodiscard]] static int GetUnlockLevel(const ObjectCustomisationItemData& item);
    [[nodiscard]] bool IsClientIDValid(const std::string& clientID) const;

    // Ownership and equipping.
    [[nodiscard]] bool HasUnlocked(const std::string& clientID) const;
    // Ids that match no item are skipped.
    [[nodiscard]] ItemList GetEquippedItems() const;
    [[nodiscard]] const std::vector<std::string>& GetEquippedItemsClientIDs() const;
    void EquipCustomisation(const ObjectCustomisationItemData& item);
    void ToggleEquipped(const ObjectCustomisationItemData& item);
    void EquipCustomisationWithClientId(const std::string& clientID);
    void UnlockCustomisationWithClientID(const std::string& clientID, bool equip);
    // The unlock, then its "shop_cosmetic" event.
    void UnlockCustomisation(const ObjectCustomisationItemData& item, bool equip);
    // Takes no money: the caller has paid.
    void PurchaseCustomisation(const ObjectCustomisationItemData& item, bool equip);
    void SkipCustomisationWithClientID(const std::string& clientID);

    // Affordability in the bank's default currency.
    [[nodiscard]] bool CanAfford(const std::string& clientID, bool includeRV) const;
    [[nodiscard]] bool CanAffordAnyItem(bool includeRV) const;
    [[nodiscard]] bool CanAffordItemInCategory(const ObjectCustomisationCategoryData* category, bool includeRV) const;
    // The locked money item of the highest price the bank covers; ties keep the first met.
    [[nodiscard]] ItemPtr FindMostExpensiveAffordableItem();
    // The price of the category's next random unlock: the list entry at its random-unlock count,
    // the last entry once the count passes the list; none for a category without prices.
    [[nodiscard]] static std::optional<std::int32_t> GetRandomUnlockPrice(const ObjectCustomisationCategoryData& category);
    [[nodiscard]] bool CanAffordRandomUnlock(const ObjectCustomisationCategoryData& category) const;
    [[nodiscard]] bool CanAffordAnyRandomUnlock() const;
    [[nodiscard]] SortedItems GetRandomItems() const;
    // A missing item is never available, and making one available does nothing.
    [[nodiscard]] static bool IsItemAvailable(const ObjectCustomisationItemData* item);
    static void SetItemAsAvailable(const ObjectCustomisationItemData* item, bool available);

    // Progress rewards.
    [[nodiscard]] bool IsProgressReward(const ObjectCustomisationItemData& item) const;
    [[nodiscard]] bool IsProgressRewardSkipped(const ObjectCustomisationItemData& item) const;
    [[nodiscard]] bool HasUnlockedAllProgressRewardItems() const override;
    [[nodiscard]] const InventoryItemData* GetNextProgressRewardUnlock() const override;
    void UnlockItemWithClientId(const std::string& clientID, bool equip) override;
    void SkipItemWithClientId(const std::string& clientID) override;

    [[nodiscard]] const ItemInventory& Inventory() const noexcept { return m_inventory; }

protected:
    void Init() override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static std::string CategoryId(const ObjectCustomisationItemData& item);
    [[nodiscard]] ItemList* SortedListOf(const ObjectCustomisationCategoryData* category);
    [[nodiscard]] bool IsLockedMoneyItem(const ObjectCustomisationItemData& item) const;
    void OnGameSettingsUpdated();
    void OrganiseItems();
    void ApplyBackendSettings();
    void CheckCategories() const;
    void SetUpInventory();
    void RemoveSeenItemsThatAreNoProgressRewards();
    void MigrateLegacyLists();
    // Once every progress reward has been seen, the skipped ones may be offered again.
    void CheckSeenItems();

    bool m_useLocalData = true;
    CategoryList m_categoryOrder;
    ItemList m_itemsOrder;
    bool m_showDefaultItems = false;
    bool m_equipAsSingleCategory = false;
    ItemList m_progressRewardList;
    SortedItems m_sortedItems;
    CategoryList m_rawListCategories;
    ItemList m_rawListItems;
    CategoryPtr m_tabToUse;
    ItemInventory m_inventory;
    bool m_forceTab = false;
    ZRCore::Subscription m_gameSettingsUpdated;
};

}  // namespace ZRGameplay
