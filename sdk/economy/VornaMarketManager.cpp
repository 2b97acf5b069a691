/*
 * Serves as the market's front: calls go to the product, bank and item managers or to the mutation
 * history, the ledger in which currency and item changes are recorded. Initialise has to run
 * first, since it loads that ledger and connects the managers to each other. A balance is not
 * stored here but asked of the ledger at each call, and affordability and the reported balance
 * build on that answer. Purchases go through the product manager, which is given this object at
 * start-up.
 */
#include "sdk/economy/VornaMarketManager.h"

#include <algorithm>
#include <map>
#include <memory>

#include "sdk/analytics/Events/EconomySchemas.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/SaveData/BucketProducts.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRVorna {

// The order follows the dependencies: the item manager is handed the ledger, which is loaded by
// then, and the product manager is handed the item manager. The interface argument is not used.
void VornaMarketManager::Initialise(ZRGameCore::MarketInterface* /*marketInterface*/) {
    m_mutationHistoryManager.LoadMutationTreeFromDisk();
    m_bankManager.Initialise();
    m_inventoryItemManager.Initialise(m_mutationHistoryManager);
    m_productManager.Initialise(m_inventoryItemManager, *this);
    // Published last, so that code reaching the market through the umbrella finds its parts
    // already initialised.
    ZRCore::Umbrella::InitialiseMarketUmbrella(this);
}

void VornaMarketManager::RegisterBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) {
    saveDataManager.RegisterBucket<ZRCore::SaveData::BucketProducts>();
}

std::int32_t VornaMarketManager::GetBalanceForCurrency(const std::string& currencyCode) {
    // A ledger sum of -30 gives 0 here, while GetLedgerSumForCurrency still answers -30.
    return std::max(0, GetLedgerSumForCurrency(currencyCode));
}

std::int32_t VornaMarketManager::GetLedgerSumForCurrency(const std::string& currencyCode) {
    return m_mutationHistoryManager.GetBankMutation(currencyCode);
}

bool VornaMarketManager::CanAffordProduct(const Product* product) {
    if (product == nullptr) return false;
    // Summed per currency first: two costs of 60 coins are not covered by 100 coins.
    std::map<std::string, std::int64_t, std::less<>> totals;
    // A cost without a currency code is left out of the sums. The totals are 64-bit, so adding up
    // several large costs does not overflow the 32-bit range of a balance.
    for (const Product::Cost& cost : product->costs)
        if (!cost.relatedCode.empty()) totals[cost.relatedCode] += cost.value;
    // all_of answers true for an empty range, so without this check a product with no currency
    // cost would count as affordable.
    if (totals.empty()) return false;
    // Each currency has to cover its own total: with totals of 50 coins and 5 gems, a player with
    // 500 coins and 4 gems gets false.
    return std::all_of(totals.begin(), totals.end(), [this](const auto& total) {
        return GetBalanceForCurrency(total.first) >= total.second;
    });
}

void VornaMarketManager::DoCurrencyTransaction(const std::string& currencyCode, std::int32_t amount,
                                               const std::string& description) {
    // The ledger comes first because the event below carries the balance after the change: from
    // 100, an amount of -30 is reported with a balance of 70.
    m_mutationHistoryManager.DoBankTransaction(currencyCode, amount, description);
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    // Without analytics only the event is dropped; the transaction has already been recorded.
    if (analytics == nullptr) return;
    using ZRAnalytics::Analytics::CurrencyTransactionSchema;
    // Each currency is reported as SOFT, whatever its code. The balance sent is the clamped one,
    // so it is never negative.
    analytics->AddEvent(std::make_unique<CurrencyTransactionSchema>(CurrencyTransactionSchema::CurrencyType::SOFT,
                                                                    currencyCode, amount,
                                                                    GetBalanceForCurrency(currencyCode), description));
}

const VornaMarketManager::Product* VornaMarketManager::GetProductWithClientID(const std::string& clientID) const {
    return m_productManager.GetProductWithClientID(clientID);
}

const VornaMarketManager::Product* VornaMarketManager::GetProductWithCode(const std::string& code) const {
    return m_productManager.GetProductWithCode(code);
}

const VornaMarketManager::Currency* VornaMarketManager::GetCurrencyWithCode(const std::string& code) const {
    return m_bankManager.GetCurrencyWithCode(code);
}

// The product goes on unchecked, null included; only the overload taking an id settles a missing
// product itself.
void VornaMarketManager::BuyProduct(const Product* product, PurchaseFinished finishedCallback) {
    m_productManager.BuyProduct(product, std::move(finishedCallback));
}

void VornaMarketManager::BuyProduct(const std::string& productID, const std::function<void()>& onSuccess,
                                    const std::function<void()>& onFailed) {
    const Product* product = GetProductWithClientID(productID);
    if (product == nullptr) {
        ZRCore::Debugging::Debugger::Log("Could not find product for ID - " + productID, SharedSystems::MARKET);
        // A caller waiting for either answer, a shop button kept locked until then, would wait for good.
        if (onFailed) onFailed();
        return;
    }
    // Both callbacks are captured by copy, because the caller's references may no longer be valid
    // when the purchase answers.
    m_productManager.BuyProduct(product, [onSuccess, onFailed](const Product*, ZRMarket::ProductManager::PurchaseResult result) {
        const auto& finished = result == ZRMarket::ProductManager::PurchaseResult::SUCCESS ? onSuccess : onFailed;
        // Either callback may be left empty; calling an empty std::function would throw.
        if (finished) finished();
    });
}

std::vector<const VornaMarketManager::Product*> VornaMarketManager::GetAllShopProducts(const std::string& category,
                                                                                       bool includeInactive) const {
    return m_productManager.GetAllShopProducts(category, includeInactive);
}

const VornaMarketManager::InventoryItem* VornaMarketManager::GetInventoryItemWithClientID(
    const std::string& clientID) const {
    return m_inventoryItemManager.GetInventoryItemWithClientID(clientID);
}

void VornaMarketManager::DoInventoryTransaction(const InventoryItem* item, std::int32_t count) {
    // The ledger is keyed by the item's code, not its client id. A null item is ignored, so a
    // lookup that found nothing can be passed straight in. Unlike a currency transaction, this
    // sends no event from here.
    if (item != nullptr) m_mutationHistoryManager.DoInventoryTransaction(item->code, count);
}

bool VornaMarketManager::PlayerOwnsInventoryItem(const InventoryItem* item) const {
    // Null counts as not owned, and the null test has to stay on the left because the right side
    // dereferences the item.
    return item != nullptr && m_inventoryItemManager.GetPlayerOwnsInventoryItem(*item);
}

std::vector<const VornaMarketManager::InventoryItem*> VornaMarketManager::GetInventoryItemsByCategory(
    const std::string& category) const {
    return m_inventoryItemManager.GetInventoryItemsByCategory(category);
}

const VornaMarketManager::InventoryItem* VornaMarketManager::GetInventoryItemWithCode(const std::string& code) const {
    return m_inventoryItemManager.GetInventoryItemWithCode(code);
}

const VornaMarketManager::InventoryGroup* VornaMarketManager::GetInventoryItemGroupWithGroupID(
    const std::string& groupID) const {
    return m_inventoryItemManager.GetInventoryItemGroupWithGroupID(groupID);
}

const VornaMarketManager::ItemRarity* VornaMarketManager::GetInventoryItemRarietyWithClientID(
    const std::string& clientID) const {
    return m_inventoryItemManager.GetInventoryItemRarietyWithClientID(clientID);
}

const VornaMarketManager::ItemRarity* VornaMarketManager::GetInventoryItemRarietyWithID(const std::string& id) const {
    return m_inventoryItemManager.GetInventoryItemRarietyWithID(id);
}

std::vector<const VornaMarketManager::InventoryItem*> VornaMarketManager::GetInventoryItemsByRarity(
    const std::string& rarity) const {
    return m_inventoryItemManager.GetInventoryItemsByRarity(rarity);
}

std::string VornaMarketManager::GetInventoryCategoryCode(const std::string& categoryID) const {
    return m_inventoryItemManager.GetInventoryCategoryCode(categoryID);
}

std::int32_t VornaMarketManager::GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem* item) const {
    // A null item has a quantity of 0, in line with PlayerOwnsInventoryItem answering false for
    // it.
    return item == nullptr ? 0 : m_inventoryItemManager.GetPlayerInventoryQuantityOfInventoryItem(*item);
}

}  // namespace ZRVorna
