#pragma once

#include <string>
#include <vector>

#include "sdk/settings/Requests/Product.h"

namespace ZRServer::Requests {

// Questions about a product's costs and side effects.
class ProductExtensions {
public:
    // The answer for a cost that does not exist.
    static constexpr int NO_COST = -1;

    ProductExtensions() = delete;

    // The first price; NO_COST when the product has no costs.
    [[nodiscard]] static int GetCost(const Product& obj);
    // The currency of the first price; empty when the product has no costs.
    [[nodiscard]] static std::string GetCostCurrency(const Product& obj);
    // NO_COST for an index outside the costs.
    [[nodiscard]] static int GetCostAtIndex(const Product& obj, int costIndex);
    // Empty for an index outside the costs.
    [[nodiscard]] static std::string GetCostCurrencyAtIndex(const Product& obj, int costIndex);
    // The codes of what the side effects give, in order; side effects without a code are left out.
    [[nodiscard]] static std::vector<std::string> GetInventoryItemCodes(const Product& obj);
    // The total the side effects give of the currency.
    [[nodiscard]] static int GetCurrencyQuantity(const Product& obj, const std::string& currencyCode);
};

}  // namespace ZRServer::Requests
