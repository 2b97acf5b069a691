#include "sdk/economy/VornaMarketManager.h"

#include "sdk/core/SaveData/BucketProducts.h"
#include "sdk/core/SaveData/SaveDataManager.h"

namespace ZRVorna {

int VornaMarketManager::GetBalanceForCurrency(const std::string& /*currencyCode*/) const { return 0; }

bool VornaMarketManager::CanAffordProduct(const Product* /*product*/) const { return false; }

void VornaMarketManager::DoCurrencyTransaction(const std::string& /*currencyCode*/, int /*amount*/,
                                               const std::string& /*description*/) {}

const VornaMarketManager::Product* VornaMarketManager::GetProductWithClientID(const std::string& /*clientID*/) const {
    return nullptr;
}

const VornaMarketManager::Product* VornaMarketManager::GetProductWithCode(const std::string& /*code*/) const {
    return nullptr;
}

const VornaMarketManager::Currency* VornaMarketManager::GetCurrencyWithCode(const std::string& /*code*/) const {
    return nullptr;
}

void VornaMarketManager::BuyProduct(const Product* /*product*/, PurchaseFinished /*finishedCallback*/) {}

std::vector<const VornaMarketManager::Product*> VornaMarketManager::GetAllShopProducts(const std::string& /*category*/,
                                                                                       bool /*includeInactive*/) const {
    return {};
}

const VornaMarketManager::InventoryItem* VornaMarketManager::GetInventoryItemWithClientID(
    const std::string& /*clientID*/) const {
    return nullptr;
}

void VornaMarketManager::DoInventoryTransaction(const InventoryItem* /*item*/, int /*count*/) {}

bool VornaMarketManager::PlayerOwnsInventoryItem(const InventoryItem* /*item*/) const { return false; }

std::vector<const VornaMarketManager::InventoryItem*> VornaMarketManager::GetInventoryItemsByCategory(
    const std::string& /*category*/) const {
    return {};
}

const VornaMarketManager::InventoryItem* VornaMarketManager::GetInventoryItemWithCode(
    const std::string& /*code*/) const {
    return nullptr;
}

const VornaMarketManager::InventoryGroup* VornaMarketManager::GetInventoryItemGroupWithGroupID(
    const std::string& /*groupID*/) const {
    return nullptr;
}

const VornaMarketManager::ItemRarity* VornaMarketManager::GetInventoryItemRarietyWithClientID(
    const std::string& /*clientID*/) const {
    return nullptr;
}

const VornaMarketManager::ItemRarity* VornaMarketManager::GetInventoryItemRarietyWithID(
    const std::string& /*id*/) const {
    return nullptr;
}

std::vector<const VornaMarketManager::InventoryItem*> VornaMarketManager::GetInventoryItemsByRarity(
    const std::string& /*rarity*/) const {
    return {};
}

std::string VornaMarketManager::GetInventoryCategoryCode(const std::string& /*categoryID*/) const { return {}; }

int VornaMarketManager::GetPlayerInventoryQuantityOfInventoryItem(const InventoryItem* /*item*/) const { return 0; }

void VornaMarketManager::RegisterBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) {
    saveDataManager.RegisterBucket<ZRCore::SaveData::BucketProducts>();
}

}  // namespace ZRVorna
