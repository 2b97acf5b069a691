/*
 * Loads the products and their categories, lists those the shop shows and carries out purchases.
 * BuyProduct runs a purchase from start to end within one call: it checks the request, has the
 * inventory manager record what the product gives, takes the costs through the market and reports
 * to the callback. m_purchaseInProgress marks the running purchase, so that a second one started
 * from inside it is refused. Initialise must come first, since purchases use the two managers it
 * stores.
 */
#include "sdk/economy/ProductManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "sdk/analytics/Events/EconomySchemas.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/economy/Market/BakedCatalogue.h"
#include "sdk/economy/Market/InventoryItemManager.h"
#include "sdk/economy/VornaMarketManager.h"
#include "sdk/settings/FirebaseManager.h"
#include "sdk/settings/Requests/ProductExtensions.h"

namespace ZRMarket {

namespace {

using ZRCore::Debugging::Debugger;
using ZRServer::Requests::ProductExtensions;
using ZRVorna::BakedCatalogue;

void Log(std::string_view text) { Debugger::Log(text, SharedSystems::MARKET); }

// Clears the running purchase however it ends, so that a handler that throws does not refuse
// every later purchase.
struct ClearOnExit {
    // A reference to the manager's field rather than a copy of the pointer, so that the destructor
    // resets the field itself.
    const ProductManager::Product*& running;
    ~ClearOnExit() { running = nullptr; }
};

}  // namespace

// Both managers are kept by address only and must outlive the purchases made here.
void ProductManager::Initialise(ZRVorna::InventoryItemManager& inventoryItemManager,
                                ZRVorna::VornaMarketManager& market) {
    m_inventoryItemManager = &inventoryItemManager;
    m_market = &market;
    GetProductsFromBake();
}

// A reload empties the product list, so pointers from earlier lookups are invalid afterwards and
// must not be passed to BuyProduct.
void ProductManager::GetProductsFromBake() {
    Log("GetProductsFromBake() ");
    m_productCategories.clear();
    m_vornaProducts.clear();
    std::vector<ProductCategory> categories;
    for (const BakedCatalogue::Document& document : BakedCatalogue::Load()) {
        if (document.objectType == "product")
            m_vornaProducts.push_back(BakedCatalogue::ToRecord<Product>(document));
        else if (document.objectType == "product_category")
            categories.push_back(BakedCatalogue::ToRecord<ProductCategory>(document));
    }
    // Added in the order of the text, so the first category with an id wins. A product may stand
    // before its category in the catalogue, since the two are matched only when ShopProducts runs.
    for (ProductCategory& category : categories)
        BakedCatalogue::KeepFirst(m_productCategories, category.objectID, std::move(category), "product category");
}

// Searches all loaded products, including inactive ones and those the shop does not show.
const ProductManager::Product* ProductManager::GetProductWithClientID(const std::string& clientID) const {
    const auto found = std::find_if(m_vornaProducts.begin(), m_vornaProducts.end(),
                                    [&clientID](const Product& p) { return p.clientID == clientID; });
    return found == m_vornaProducts.end() ? nullptr : &*found;
}

const ProductManager::Product* ProductManager::GetProductWithCode(const std::string& code) const {
    const auto found =
        std::find_if(m_vornaProducts.begin(), m_vornaProducts.end(), [&code](const Product& p) { return p.code == code; });
    return found == m_vornaProducts.end() ? nullptr : &*found;
}

std::vector<const ProductManager::Product*> ProductManager::GetAllShopProducts(const std::string& category,
                                                                               bool includeInactive) const {
    return ShopProducts(&category, includeInactive);
}

std::vector<const ProductManager::Product*> ProductManager::GetAllShopProducts(bool includeInactive) const {
    return ShopProducts(nullptr, includeInactive);
}

// A null category means no filter, which keeps it apart from a filter on an empty code.
std::vector<const ProductManager::Product*> ProductManager::ShopProducts(const std::string* category,
                                                                         bool includeInactive) const {
    std::vector<const Product*> products;
    for (const Product& product : m_vornaProducts) {
        // includeInactive lifts only the check of the active flag; a product with showInShop off
        // stays out either way.
        if (!product.showInShop || (!product.active && !includeInactive)) continue;
        // The product names its category by object id, while the caller's filter is compared with
        // the category's code. A product whose category is not in the table is left out even
        // without a filter.
        const auto productCategory = m_productCategories.find(product.category);
        if (productCategory == m_productCategories.end()) continue;
        if (category != nullptr && productCategory->second.code != *category) continue;
        products.push_back(&product);
    }
    // The stable sort keeps catalogue order among equals: products a, b, c with the orders 2, 1, 2
    // come out as b, a, c.
    std::stable_sort(products.begin(), products.end(),
                     [](const Product* a, const Product* b) { return a->order < b->order; });
    return products;
}

// Each path that returns calls a given callback once, with the product only on success and null
// otherwise. The callback may be empty.
void ProductManager::BuyProduct(const Product* product, PurchaseFinished callback) {
    if (product == nullptr) {
        Debugger::Error("BuyProduct: there is no product to buy");
        if (callback) callback(nullptr, PurchaseResult::ERROR);
        return;
    }
    Log("BuyProduct " + product->code);
    ZRFirebase::FirebaseManager::LogMessage("Purchase initiated for product " + product->code);
    // The purchase is synchronous, so on one thread this is met when code called during a
    // purchase, such as an event handler, asks for another.
    if (m_purchaseInProgress != nullptr) {
        Debugger::Error("Another purchase still in progress, aborting purchase of " + product->code);
        // The refused request hears of it; the running purchase keeps its own callback.
        if (callback) callback(nullptr, PurchaseResult::ERROR);
        return;
    }
    // Checked before the purchase is marked or anything is recorded, so a refusal leaves no state
    // to undo.
    if (!m_market->CanAffordProduct(product)) {
        if (callback) callback(nullptr, PurchaseResult::CANNOT_AFFORD);
        return;
    }
    m_purchaseInProgress = product;
    const ClearOnExit inProgress{m_purchaseInProgress};
    m_inventoryItemManager->PurchaseInventoryItemsAndCurrenciesFromProduct(*product);
    Pay(*product);
    // Cleared before the callback, not just by the guard at the end, so that the callback can
    // start the next purchase.
    m_purchaseInProgress = nullptr;
    if (callback) callback(product, PurchaseResult::SUCCESS);
}

void ProductManager::Pay(const Product& product) {
    // Costs are booked as negative amounts: a cost of 50 becomes a transaction of -50. A cost
    // without a code is skipped.
    for (const Product::Cost& cost : product.costs)
        if (!cost.relatedCode.empty()) m_market->DoCurrencyTransaction(cost.relatedCode, -cost.value, product.name);
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (analytics == nullptr) return;
    using ZRAnalytics::Analytics::CurrencyTransactionSchema;
    // One event is sent per purchase, however many costs there are. It follows the transactions,
    // so the balance it carries is the one after payment. The cost is widened to 64 bits before it
    // is negated.
    analytics->AddEvent(std::make_unique<CurrencyTransactionSchema>(
        CurrencyTransactionSchema::CurrencyType::SOFT, product.currencyCode,
        -std::int64_t{ProductExtensions::GetCost(product)},
        m_market->GetBalanceForCurrency(ProductExtensions::GetCostCurrency(product)), std::string(PURCHASE_DESCRIPTION)));
}

}  // namespace ZRMarket
