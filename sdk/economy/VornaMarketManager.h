#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/core/SaveData/IBucketRegistrar.h"
#include "sdk/economy/ProductManager.h"
#include "sdk/settings/Requests/Currency.h"
#include "sdk/settings/Requests/InventoryGroup.h"
#include "sdk/settings/Requests/InventoryItem.h"
#include "sdk/settings/Requests/ItemRarity.h"
#include "sdk/settings/Requests/Product.h"

namespace ZRVorna {

// The game's market: the baked catalogue of currencies, items and products, the player's balances
// and items, and the operations that move them. Lookups answer null or an empty list when nothing
// matches.
class VornaMarketManager : public engine::MonoBehaviour, public ZRCore::SaveData::IBucketRegistrar {
public:
    using Product = ZRServer::Requests::Product;
    using Currency = ZRServer::Requests::Currency;
    using InventoryItem = ZRServer::Requests::InventoryItem;
    using InventoryGroup = ZRServer::Requests::InventoryGroup;
    using ItemRarity = ZRServer::Requests::ItemRarity;
    // The product is null when the purchase could not be made.
    using PurchaseFinished = std::function<void(const Product*, ZRMarket::ProductManager::PurchaseResult)>;

    // Never below 0.
    [[nodiscard]] int GetBalanceForCurrency(const std::string& currencyCode) const;
    [[nodiscard]] bool CanAffordProduct(const Product* product) const;
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description);
    [[nodiscard]] const Product* GetProductWithClientID(const std::string& clientID) const;
    [[nodiscard]] const Product* GetProductWithCode(const std::string& code) const;
    [[nodiscard]] const Currency* GetCurrencyWithCode(const std::string& code) const;
    void BuyProduct(const Product* product, PurchaseFinished finishedCallback);
    [[nodiscard]] std::vector<const Product*> GetAllShopProducts(const std::string& category,
                                                                 bool includeInactive) const;

    [[nodiscard]] const InventoryItem* GetInventoryItemWithClientID(const std::string& clientID) const;
    void DoInventoryTransaction(const InventoryItem* item, int count);
    [[nodiscard]] bool PlayerOwnsInventoryItem(const InventoryItem* item) const;
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByCategory(const std::string& category) const;
    [[nodiscard]] const InventoryItem* GetInventoryItemWithCode(const std::string& code) const;
    [[nodiscard]] const InventoryGroup* GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithID(const std::string& id) const;
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByRarity(const std::string& rarity) const;
    // Empty when no category has that id.
    [[nodiscard]] std::string GetInventoryCategoryCode(const std::string& categoryID) const;
    [[nodiscard]] int GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem* item) const;

    // The market's one bucket, BucketProducts.
    void RegisterBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override;
};

}  // namespace ZRVorna
