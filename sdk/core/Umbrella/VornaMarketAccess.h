/*
 * Puts currency balances, product and inventory lookups, purchases and transactions behind one
 * object that holds a single VornaMarketManager. VornaBank obtains it through
 * Umbrella::VornaMarket(), checks it for null, and uses it for each balance it reads and each
 * change it makes. Lookups return pointers to const, so callers cannot alter a product, currency
 * or item through them; changes go through the transaction and purchase methods.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/VornaMarketManager.h"

namespace ZRCore {

// The market part of the facade; it requires its market manager.
class Umbrella::VornaMarketAccess {
public:
    using VornaMarketManager = ZRVorna::VornaMarketManager;
    using Product = VornaMarketManager::Product;
    using Currency = VornaMarketManager::Currency;
    using InventoryItem = VornaMarketManager::InventoryItem;
    using InventoryGroup = VornaMarketManager::InventoryGroup;
    using ItemRarity = VornaMarketManager::ItemRarity;

    // Being explicit, it keeps a bare manager pointer from converting silently into this type.
    explicit VornaMarketAccess(VornaMarketManager* vornaMarketManager);

    [[nodiscard]] int GetBalanceForCurrency(const std::string& currencyCode) const;
    // The raw ledger sum, which may be below 0, where GetBalanceForCurrency reads such a sum as 0.
    // With a sum of -20 the balance is 0 and this gives -20, the figure VornaBank::OverrideMoney
    // needs to cancel the ledger.
    [[nodiscard]] int GetLedgerSumForCurrency(const std::string& currencyCode) const;
    [[nodiscard]] bool CanAffordProduct(const Product* product) const;
    // The amount is signed: VornaBank passes a purchase's cost negated. It is an int, so VornaBank
    // narrows its 64-bit money with NarrowMoney first.
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description);
    [[nodiscard]] const Product* GetProductWithClientID(const std::string& clientID) const;
    [[nodiscard]] const Product* GetProductWithCode(const std::string& code) const;
    [[nodiscard]] const Currency* GetCurrencyWithCode(const std::string& code) const;
    void BuyProduct(const Product* product, VornaMarketManager::PurchaseFinished finishedCallback);
    void BuyProduct(const std::string& productID, const std::function<void()>& onSuccess,
                    const std::function<void()>& onFailed);
    [[nodiscard]] std::vector<const Product*> GetAllShopProducts(const std::string& category,
                                                                 bool includeInactive) const;

    [[nodiscard]] const InventoryItem* GetInventoryItemWithClientID(const std::string& clientID) const;
    void DoInventoryTransaction(const InventoryItem* invItem, int count);
    [[nodiscard]] bool PlayerOwnsInventoryItem(const InventoryItem* invItem) const;
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByCategory(const std::string& category) const;
    [[nodiscard]] const InventoryItem* GetInventoryItemWithCode(const std::string& code) const;
    [[nodiscard]] const InventoryGroup* GetInventoryItemGroupWithGroupID(const std::string& groupID) const;
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    [[nodiscard]] const ItemRarity* GetInventoryItemRarietyWithID(const std::string& id) const;
    [[nodiscard]] std::vector<const InventoryItem*> GetInventoryItemsByRarity(const std::string& rarity) const;
    [[nodiscard]] std::string GetInventoryCategoryCode(const std::string& categoryID) const;
    [[nodiscard]] int GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem* item) const;

private:
    engine::Ref<VornaMarketManager> m_vornaMarketManager;
};

}  // namespace ZRCore
