#pragma once
// The game's market: the shipped catalogue of currencies, items and products, the player's
// balances and items as the currency ledger sums them, and the operations that move them.
// Initialise builds the parts, loads the ledger and the catalogue and publishes the market through
// the facade. Lookups answer null or an empty list when nothing matches. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/economy/Interface/IMarket.h"
#include "sdk/economy/Ledger/MutationHistoryManager.h"
#include "sdk/economy/Market/BankManager.h"
#include "sdk/economy/Market/InventoryItemManager.h"
#include "sdk/economy/ProductManager.h"
#include "sdk/settings/Requests/Currency.h"
#include "sdk/settings/Requests/InventoryGroup.h"
#include "sdk/settings/Requests/InventoryItem.h"
#include "sdk/settings/Requests/ItemRarity.h"
#include "sdk/settings/Requests/Product.h"

namespace ZRVorna {

class VornaMarketManager : public engine::MonoBehaviour, public ZRGameCore::IMarket {
public:
    using Product = ZRServer::Requests::Product;
    using Currency = ZRServer::Requests::Currency;
    using InventoryItem = ZRServer::Requests::InventoryItem;
    using InventoryGroup = ZRServer::Requests::InventoryGroup;
    using ItemRarity = ZRServer::Requests::ItemRarity;
    using PurchaseFinished = ZRMarket::ProductManager::PurchaseFinished;

    void Initialise(ZRGameCore::MarketInterface* marketInterface) override;
    void DoOnApplicationPause(bool /*isPaused*/) override {}
    // The market's one bucket, BucketProducts.
    void RegisterBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override;

    // The ledger's sum, never below 0.
    [[nodiscard]] std::int32_t GetBalanceForCurrency(const std::string& currencyCode);
    // The ledger's sum as it is, below 0 included.
    [[nodiscard]] std::int32_t GetLedgerSumForCurrency(const std::string& currencyCode);
    // True when every currency of the costs is covered, a currency's costs added together; false
    // for a product without a cost in a currency.
    [[nodiscard]] bool CanAffordProduct(const Product* product);
    // Records the change (nothing for 0) and sends "currency_transaction".
    void DoCurrencyTransaction(const std::string& currencyCode, std::int32_t amount, const std::string& description);
    [[nodiscard]] const Product* GetProductWithClientID(const std::string& clientID) const;
    [[nodiscard]] const Product* GetProductWithCode(const std::string& code) const;
    [[nodiscard]] const Currency* GetCurrencyWithCode(const std::string& code) const;
    void BuyProduct(const Product* product, PurchaseFinished finishedCallback);
    // By client id; onSuccess after a purchase, onFailed for an unknown id and every other result.
    void BuyProduct(const std::string& productID, const std::function<void()>& onSuccess,
                    const std::function<void()>& onFailed);
    [[nodiscard]] std::vector<const Product*> GetAllShopProducts(const std::string& category,
                                                                 bool includeInactive) const;

    [[nodiscard]] const InventoryItem* GetInventoryItemWithClientID(const std::string& clientID) const;
    void DoInventoryTransaction(const InventoryItem* item, std::int32_t count);
    [[nodiscard]] bool PlayerOwnsInventoryItem(const InventoryItem* item) const;
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByCategory(const std::string& category) const;
    [[nodiscard]] const InventoryItem* GetInventoryItemWithCode(const std::string& code) const;
    [[nodiscard]] const InventoryGroup* GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithID(const std::string& id) const;
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByRarity(const std::string& rarity) const;
    // Empty when no category has that id.
    [[nodiscard]] std::string GetInventoryCategoryCode(const std::string& categoryID) const;
    [[nodiscard]] std::int32_t GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem* item) const;

private:
    ZRMarket::ProductManager m_productManager;
    BankManager m_bankManager;
    InventoryItemManager m_inventoryItemManager;
    MutationHistoryManager m_mutationHistoryManager;
};

}  // namespace ZRVorna
