#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/settings/Requests/ProductExtensions.h"

namespace ZRServer::Requests {
namespace {

Product WithCosts(const std::vector<std::pair<int, std::string>>& prices) {
    Product product;
    for (const auto& [value, currency] : prices) {
        Product::Cost cost;
        cost.value = value;
        cost.relatedCode = currency;
        product.costs.push_back(cost);
    }
    return product;
}

Product WithSideEffects(const std::vector<std::pair<int, std::string>>& gifts) {
    Product product;
    for (const auto& [quantity, code] : gifts) {
        Product::SideEffect sideEffect;
        sideEffect.quantity = quantity;
        sideEffect.relatedCode = code;
        product.sideEffects.push_back(sideEffect);
    }
    return product;
}

TEST(ProductExtensions, CostsAtAnIndexOutsideTheCostsAreMissing) {
    const Product product = WithCosts({{100, "gold"}, {5, "gems"}});
    struct Case {
        int index;
        int value;
        std::string currency;
    };
    const std::vector<Case> cases{{0, 100, "gold"}, {1, 5, "gems"}, {2, -1, ""}, {-1, -1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ProductExtensions::GetCostAtIndex(product, c.index), c.value) << c.index;
        EXPECT_EQ(ProductExtensions::GetCostCurrencyAtIndex(product, c.index), c.currency) << c.index;
    }
    EXPECT_EQ(ProductExtensions::GetCost(product), 100);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(product), "gold");
}

TEST(ProductExtensions, AProductWithoutCostsHasNone) {
    const Product product;
    EXPECT_EQ(ProductExtensions::GetCost(product), ProductExtensions::NO_COST);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(product), "");
}

TEST(ProductExtensions, SideEffectsOnTheSameCurrencyAddUp) {
    const Product product = WithSideEffects({{5, "gold"}, {3, "gems"}, {7, "gold"}});
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(product, "gold"), 12);
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(product, "gems"), 3);
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(product, "Gold"), 0);
}

TEST(ProductExtensions, ASumBeyondTheIntRangeStopsAtItsEnd) {
    const Product product = WithSideEffects({{2'000'000'000, "gold"}, {2'000'000'000, "gold"}});
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(product, "gold"), std::numeric_limits<int>::max());
}

TEST(ProductExtensions, ItemCodesFollowTheSideEffectsAndSkipThoseWithoutACode) {
    const Product product = WithSideEffects({{1, "hat_red"}, {1, ""}, {2, "gold"}});
    EXPECT_EQ(ProductExtensions::GetInventoryItemCodes(product), (std::vector<std::string>{"hat_red", "gold"}));
    EXPECT_TRUE(ProductExtensions::GetInventoryItemCodes(Product{}).empty());
}

}  // namespace
}  // namespace ZRServer::Requests
