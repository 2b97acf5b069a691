/*
 * Answers price and reward questions from a product's two lists without changing the product. The
 * price methods share one bounds-checked lookup, and the reward methods scan the side effects.
 */
#include "sdk/settings/Requests/ProductExtensions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace ZRServer::Requests {

namespace {

// The pointer refers into product.costs, so it is valid only while the product lives and that
// vector is unchanged.
[[nodiscard]] const Product::Cost* CostAt(const Product& product, int index) noexcept {
    // The negative test comes first because -1 cast to size_t would become a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= product.costs.size()) return nullptr;
    return &product.costs[static_cast<std::size_t>(index)];
}

}  // namespace

int ProductExtensions::GetCost(const Product& obj) { return GetCostAtIndex(obj, 0); }

std::string ProductExtensions::GetCostCurrency(const Product& obj) { return GetCostCurrencyAtIndex(obj, 0); }

int ProductExtensions::GetCostAtIndex(const Product& obj, int costIndex) {
    const Product::Cost* cost = CostAt(obj, costIndex);
    return cost == nullptr ? NO_COST : cost->value;
}

std::string ProductExtensions::GetCostCurrencyAtIndex(const Product& obj, int costIndex) {
    const Product::Cost* cost = CostAt(obj, costIndex);
    return cost == nullptr ? std::string() : cost->relatedCode;
}

std::vector<std::string> ProductExtensions::GetInventoryItemCodes(const Product& obj) {
    std::vector<std::string> codes;
    for (const auto& sideEffect : obj.sideEffects) {
        // Neither the object type nor repeats are filtered: currency codes appear too, and a code
        // given twice is listed twice.
        if (!sideEffect.relatedCode.empty()) codes.push_back(sideEffect.relatedCode);
    }
    return codes;
}

int ProductExtensions::GetCurrencyQuantity(const Product& obj, const std::string& currencyCode) {
    // Summed wide and clamped: quantities come from the server, and an int overflow would be undefined.
    std::int64_t quantity = 0;
    for (const auto& sideEffect : obj.sideEffects) {
        if (sideEffect.relatedCode == currencyCode) quantity += sideEffect.quantity;
    }
    // Two entries of 2000000000 sum to 4000000000 and come back as 2147483647; no matching entry
    // gives 0.
    return static_cast<int>(
        std::clamp<std::int64_t>(quantity, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace ZRServer::Requests
