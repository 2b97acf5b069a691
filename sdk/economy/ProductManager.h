#pragma once
// The catalogue's products and product categories, and purchases with in-game currency: a
// purchase checks that every currency cost is covered, grants the product's currencies and items,
// then takes the costs from the ledger, all inside BuyProduct. Main thread only; one purchase at a
// time.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/settings/Requests/Product.h"
#include "sdk/settings/Requests/ProductCategory.h"

namespace ZRVorna {
class InventoryItemManager;
class VornaMarketManager;
}  // namespace ZRVorna

namespace ZRMarket {

class ProductManager {
public:
    using Product = ZRServer::Requests::Product;
    using ProductCategory = ZRServer::Requests::ProductCategory;

    // 2 is reserved.
    enum class PurchaseResult : std::int32_t { NONE = 0, SUCCESS = 1, CANNOT_AFFORD = 3, ERROR = 4 };
    // The product is null unless the purchase succeeded.
    using PurchaseFinished = std::function<void(const Product*, PurchaseResult)>;

    static constexpr std::string_view CACHE_JSON = "Configs/vorna_cache";
    // The description of the purchase's own "currency_transaction" event.
    static constexpr std::string_view PURCHASE_DESCRIPTION = "purchase_with_soft_currency";

    // Loads the products; purchases pay through the market and grant through the inventory.
    void Initialise(ZRVorna::InventoryItemManager& inventoryItemManager, ZRVorna::VornaMarketManager& market);

    [[nodiscard]] bool HasProducts() const noexcept { return !m_vornaProducts.empty(); }
    // The first product in catalogue order; null when none matches.
    [[nodiscard]] const Product* GetProductWithClientID(const std::string& clientID) const;
    [[nodiscard]] const Product* GetProductWithCode(const std::string& code) const;
    // The products listed in the shop (in the category with that code), active ones unless
    // includeInactive, by ascending order; products of an unknown category are left out.
    [[nodiscard]] std::vector<const Product*> GetAllShopProducts(const std::string& category,
                                                                 bool includeInactive) const;
    [[nodiscard]] std::vector<const Product*> GetAllShopProducts(bool includeInactive) const;

    // SUCCESS, CANNOT_AFFORD (nothing changes) or ERROR (no product, or a purchase is running).
    void BuyProduct(const Product* product, PurchaseFinished callback);

private:
    void GetProductsFromBake();
    [[nodiscard]] std::vector<const Product*> ShopProducts(const std::string* category, bool includeInactive) const;
    void Pay(const Product& product);

    std::vector<Product> m_vornaProducts;
    std::map<std::string, ProductCategory, std::less<>> m_productCategories;
    const Product* m_purchaseInProgress = nullptr;
    ZRVorna::InventoryItemManager* m_inventoryItemManager = nullptr;
    ZRVorna::VornaMarketManager* m_market = nullptr;
};

}  // namespace ZRMarket
