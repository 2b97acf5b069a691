#include "sdk/core/Umbrella/VornaMarketAccess.h"

#include <utility>

namespace ZRCore {

using Access = Umbrella::VornaMarketAccess;

Access::VornaMarketAccess(VornaMarketManager* vornaMarketManager) : m_vornaMarketManager(vornaMarketManager) {}

int Access::GetBalanceForCurrency(const std::string& currencyCode) const {
    return m_vornaMarketManager->GetBalanceForCurrency(currencyCode);
}

int Access::GetLedgerSumForCurrency(const std::string& currencyCode) const {
    return m_vornaMarketManager->GetLedgerSumForCurrency(currencyCode);
}

bool Access::CanAffordProduct(const Product* product) const { return m_vornaMarketManager->CanAffordProduct(product); }

void Access::DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description) {
    m_vornaMarketManager->DoCurrencyTransaction(currencyCode, amount, description);
}

const Access::Product* Access::GetProductWithClientID(const std::string& clientID) const {
    return m_vornaMarketManager->GetProductWithClientID(clientID);
}

const Access::Product* Access::GetProductWithCode(const std::string& code) const {
    return m_vornaMarketManager->GetProductWithCode(code);
}

const Access::Currency* Access::GetCurrencyWithCode(const std::string& code) const {
    return m_vornaMarketManager->GetCurrencyWithCode(code);
}

void Access::BuyProduct(const Product* product, VornaMarketManager::PurchaseFinished finishedCallback) {
    m_vornaMarketManager->BuyProduct(product, std::move(finishedCallback));
}

void Access::BuyProduct(const std::string& productID, const std::function<void()>& onSuccess,
                        const std::function<void()>& onFailed) {
    m_vornaMarketManager->BuyProduct(productID, onSuccess, onFailed);
}

std::vector<const Access::Product*> Access::GetAllShopProducts(const std::string& category,
                                                               bool includeInactive) const {
    return m_vornaMarketManager->GetAllShopProducts(category, includeInactive);
}

const Access::InventoryItem* Access::GetInventoryItemWithClientID(const std::string& clientID) const {
    return m_vornaMarketManager->GetInventoryItemWithClientID(clientID);
}

void Access::DoInventoryTransaction(const InventoryItem* invItem, int count) {
    m_vornaMarketManager->DoInventoryTransaction(invItem, count);
}

bool Access::PlayerOwnsInventoryItem(const InventoryItem* invItem) const {
    return m_vornaMarketManager->PlayerOwnsInventoryItem(invItem);
}

std::vector<const Access::InventoryItem*> Access::GetInventoryItemsByCategory(const std::string& category) const {
    return m_vornaMarketManager->GetInventoryItemsByCategory(category);
}

const Access::InventoryItem* Access::GetInventoryItemWithCode(const std::string& code) const {
    return m_vornaMarketManager->GetInventoryItemWithCode(code);
}

const Access::InventoryGroup* Access::GetInventoryItemGroupWithGroupID(const std::string& groupID) const {
    return m_vornaMarketManager->GetInventoryItemGroupWithGroupID(groupID);
}

const Access::ItemRarity* Access::GetInventoryItemRarietyWithClientID(const std::string& clientID) const {
    return m_vornaMarketManager->GetInventoryItemRarietyWithClientID(clientID);
}

const Access::ItemRarity* Access::GetInventoryItemRarietyWithID(const std::string& id) const {
    return m_vornaMarketManager->GetInventoryItemRarietyWithID(id);
}

std::vector<const Access::InventoryItem*> Access::GetInventoryItemsByRarity(const std::string& rarity) const {
    return m_vornaMarketManager->GetInventoryItemsByRarity(rarity);
}

std::string Access::GetInventoryCategoryCode(const std::string& categoryID) const {
    return m_vornaMarketManager->GetInventoryCategoryCode(categoryID);
}

int Access::GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem* item) const {
    return m_vornaMarketManager->GetPlayerInventoryQuantityOfInventoryItem(item);
}

}  // namespace ZRCore
