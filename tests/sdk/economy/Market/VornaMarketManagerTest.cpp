/*
 * Runs the market through its facade over a small JSON catalogue and checks lookups, shop lists,
 * affordability, purchases and refused catalogues. Most purchase tests put coins in the ledger,
 * buy by client id and then compare the callback's outcome with balances, raw ledger records and
 * recorded analytics events. Ledger records are read straight from PlayerPrefs by index, so the
 * tests fix their order and text as well as their sums. The tests of unusual catalogues start the
 * market themselves with their own text, while the others get the default catalogue from SetUp.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/analytics/Events/EconomySchemas.h"
#include "sdk/economy/Market/MarketEvents.h"
#include "sdk/economy/ProductManager.h"
#include "tests/sdk/economy/MarketFixture.h"

namespace ZRVorna {
namespace {

using engine::PlayerPrefs;
using Result = ZRMarket::ProductManager::PurchaseResult;
using ZRAnalytics::Analytics::CurrencyTransactionSchema;
using ZRAnalytics::Analytics::GameItemSchema;
namespace P = ZRAnalytics::Analytics::AnalyticParameterTypes;

class VornaMarketManagerTest : public zrtest::MarketFixture {
protected:
    // The base SetUp comes first; StartMarket then writes the catalogue, starts the services and
    // initialises the market, so a test body finds it ready.
    void SetUp() override {
        MarketFixture::SetUp();
        StartMarket();
    }

    // Sets the coin balance with one ledger record, without analytics.
    void GiveCoins(int amount) {
        Market().DoCurrencyTransaction("coin", amount, "setup");
        // Drops the setup's own events, so that a test can count a purchase's events from zero.
        m_analytics.Clear();
    }
    // What a purchase callback reported. With calls still 0 the callback has not run, and the
    // result stays NONE.
    struct Outcome {
        const VornaMarketManager::Product* product = nullptr;
        Result result = Result::NONE;
        int calls = 0;
    };
    // Buys by client id and returns what the callback left. The callback writes to a local by
    // reference, so this relies on it running before BuyProduct returns.
    Outcome Buy(const std::string& clientID) {
        Outcome outcome;
        Market().BuyProduct(Market().GetProductWithClientID(clientID),
                            [&outcome](const VornaMarketManager::Product* product, Result result) {
                                // The right side is built before the assignment, so calls + 1
                                // reads the old count; a second callback would leave 2 here.
                                outcome = {product, result, outcome.calls + 1};
                            });
        return outcome;
    }
    [[nodiscard]] static std::string Record(int index) {
        // The fallback text makes a record that was not written differ from one stored as an empty
        // text.
        return PlayerPrefs::GetString("transhist_transaction_" + std::to_string(index), "<absent>");
    }
    [[nodiscard]] int HatCount() const { return Market().GetPlayerInventoryQuantityOfInventoryItem(Hat()); }
    [[nodiscard]] static const VornaMarketManager::InventoryItem* Hat() { return Market().GetInventoryItemWithCode("hat"); }
};

TEST_F(VornaMarketManagerTest, TheCatalogueDocumentsBecomeRecordsByFieldName) {
    ASSERT_NE(Market().GetCurrencyWithCode("coin"), nullptr);
    EXPECT_EQ(Market().GetCurrencyWithCode("coin")->name, "Coin");
    EXPECT_EQ(Market().GetCurrencyWithCode("gold"), nullptr);
    ASSERT_NE(Hat(), nullptr);
    // Code and client id must lead to the same record, not to two equal copies: the pointers are
    // compared.
    EXPECT_EQ(Market().GetInventoryItemWithClientID("Hat"), Hat());
    // A category of the item kind is a category like any other; it is found by object id only.
    EXPECT_EQ(Market().GetInventoryItemsByCategory("cat"), (std::vector<const VornaMarketManager::InventoryItem*>{Hat()}));
    EXPECT_TRUE(Market().GetInventoryItemsByCategory("hats").empty());
    // The category's object id goes in and its code comes out, while the line before shows that
    // the code does not work as an id.
    EXPECT_EQ(Market().GetInventoryCategoryCode("cat"), "hats");
    EXPECT_EQ(Market().GetInventoryItemRarietyWithClientID("Hat"), Market().GetInventoryItemRarietyWithID("r1"));
    EXPECT_EQ(Market().GetInventoryItemsByRarity("common").size(), 1u);
    const auto* product = Market().GetProductWithCode("p_hat");
    ASSERT_NE(product, nullptr);
    ASSERT_EQ(product->costs.size(), 1u);
    EXPECT_EQ(product->costs[0].value, 100);
    EXPECT_EQ(product->sideEffects[0].relatedCode, "hat");
    EXPECT_TRUE(Logged("MARKET MESSAGE :: Loaded currencies: 2"));
}

TEST_F(VornaMarketManagerTest, ShopListsFollowTheOrderAndLeaveOutInactiveProductsUnlessAsked) {
    std::vector<std::string> active;
    for (const auto* product : Market().GetAllShopProducts("shop", false)) active.push_back(product->clientID);
    std::vector<std::string> all;
    for (const auto* product : Market().GetAllShopProducts("shop", true)) all.push_back(product->clientID);

    // The order fields are Exchange 1, Twice 2 and HatProduct 3, while the catalogue text lists
    // HatProduct first, so document order would fail here. Exchange is inactive and appears just
    // in the second list. Two and Free have no category and are in neither.
    EXPECT_EQ(active, (std::vector<std::string>{"Twice", "HatProduct"}));
    EXPECT_EQ(all, (std::vector<std::string>{"Exchange", "Twice", "HatProduct"}));
    EXPECT_TRUE(Market().GetAllShopProducts("other", true).empty());
}

// One balance in both currencies and whether it pays for the product with that client id.
struct AffordCase {
    const char* name;
    const char* product;
    int coins;
    int gems;
    bool affordable;
};

class AffordabilityTest : public VornaMarketManagerTest, public testing::WithParamInterface<AffordCase> {};

TEST_P(AffordabilityTest, EveryCurrencyMustCoverItsCostsAddedTogether) {
    GiveCoins(GetParam().coins);
    Market().DoCurrencyTransaction("gem", GetParam().gems, "setup");

    EXPECT_EQ(Market().CanAffordProduct(Market().GetProductWithClientID(GetParam().product)), GetParam().affordable);
}

// Twice asks for 60 coins two times: 100 coins would cover either cost alone but not the sum of
// 120. Two needs 10 coins and 5 gems, so 4 gems refuse it although the coins suffice.
INSTANTIATE_TEST_SUITE_P(
    Costs, AffordabilityTest,
    testing::Values(AffordCase{"Exact", "HatProduct", 100, 0, true}, AffordCase{"OneShort", "HatProduct", 99, 0, false},
                    AffordCase{"TwoCostsOfOneCurrencySummed", "Twice", 100, 0, false},
                    AffordCase{"TwoCostsCovered", "Twice", 120, 0, true},
                    AffordCase{"BothCurrencies", "Two", 10, 5, true}, AffordCase{"OneCurrencyShort", "Two", 10, 4, false},
                    AffordCase{"NoCostInACurrency", "Free", 1000, 0, false}),
    [](const testing::TestParamInfo<AffordCase>& info) { return info.param.name; });

TEST_F(VornaMarketManagerTest, APurchaseGrantsTheItemAndTakesTheCost) {
    GiveCoins(100);

    const Outcome outcome = Buy("HatProduct");

    EXPECT_EQ(outcome.result, Result::SUCCESS);
    EXPECT_EQ(outcome.product, Market().GetProductWithClientID("HatProduct"));
    EXPECT_EQ(Market().GetBalanceForCurrency("coin"), 0);
    EXPECT_EQ(HatCount(), 1);
    EXPECT_TRUE(Market().PlayerOwnsInventoryItem(Hat()));
    // Record 1 is the coins from GiveCoins, so the purchase starts at 2: first the item with no
    // description, then the payment described by the product's name.
    EXPECT_EQ(Record(2),
              R"({"mutationIndex":2,"amount":1,"type":"transaction","description":"","objectType":1,"objectKey":"hat"})");
    EXPECT_EQ(Record(3), R"({"mutationIndex":3,"amount":-100,"type":"transaction","description":"Hat product",)"
                         R"("objectType":0,"objectKey":"coin"})");
    const auto items = m_analytics.Events<GameItemSchema>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(zrtest::Sent<P::GameItemContext>(*items[0]), "purchase from product p_hat");
    const auto transactions = m_analytics.Events<CurrencyTransactionSchema>();
    // One payment sends two currency events: the first carries the change of -100 under the
    // product's name, the second the currency type and the balance left after the purchase.
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyAdjustment>(*transactions[0]), -100);
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyContext>(*transactions[0]), "Hat product");
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyContext>(*transactions[1]), "purchase_with_soft_currency");
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyType>(*transactions[1]), "soft_currency_coin");
    EXPECT_EQ(zrtest::Sent<P::GameCurrencyBalance>(*transactions[1]), 0);
}

// The player holds exactly the 20 coins of the cost. Exchange is inactive in the catalogue, which
// keeps it out of the shop list but does not stop a purchase by client id.
TEST_F(VornaMarketManagerTest, WhatAPurchaseGivesIsRecordedBeforeWhatItCosts) {
    GiveCoins(20);

    EXPECT_EQ(Buy("Exchange").result, Result::SUCCESS);

    // 20 held, 50 gained and 20 paid leave 50, the same as the records 70 and -20 together.
    EXPECT_EQ(Market().GetBalanceForCurrency("coin"), 50);
    // The +50 joins the setup earning; the cost is a record of its own after it.
    EXPECT_NE(Record(1).find(R"("amount":70)"), std::string::npos);
    EXPECT_NE(Record(2).find(R"("amount":-20)"), std::string::npos);
}

TEST_F(VornaMarketManagerTest, AnUnaffordablePurchaseLeavesTheLedgerAsItWas) {
    GiveCoins(99);
    // Read after the setup record, so an equal value later means that the refused purchase used no
    // new record number.
    const int counter = PlayerPrefs::GetInt("transhist_transaction_id");

    const Outcome outcome = Buy("HatProduct");

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, Result::CANNOT_AFFORD);
    // A refusal still calls back once, but without the product, even though the product was found.
    EXPECT_EQ(outcome.product, nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("transhist_transaction_id"), counter);
    EXPECT_EQ(Market().GetBalanceForCurrency("coin"), 99);
    EXPECT_EQ(HatCount(), 0);
}

TEST_F(VornaMarketManagerTest, APurchaseThatCannotStartReportsAnError) {
    // Enough for three hats, so the nested purchase cannot fail for lack of coins. The
    // subscription comes after this, as the setup's own transaction must not set it off.
    GiveCoins(300);
    Outcome nested;
    // Asked for while a purchase runs: from inside one of the purchase's own events.
    const ZRCore::Subscription reentry = MarketEvents::CurrencyUpdated().Subscribe([this, &nested] {
        // Keeps the first nested outcome; a later currency update of the same purchase would
        // otherwise replace it.
        if (nested.calls == 0) nested = Buy("HatProduct");
    });
    const Outcome running = Buy("HatProduct");

    EXPECT_EQ(running.result, Result::SUCCESS);
    EXPECT_EQ(nested.result, Result::ERROR);
    // One hat shows that the refused nested purchase granted nothing and did not disturb the
    // running one.
    EXPECT_EQ(HatCount(), 1);
    EXPECT_TRUE(Logged("Another purchase still in progress, aborting purchase of p_hat"));

    Outcome missing;
    Market().BuyProduct(nullptr, [&missing](const VornaMarketManager::Product*, Result result) {
        missing = {nullptr, result, missing.calls + 1};
    });
    EXPECT_EQ(missing.result, Result::ERROR);
}

TEST_F(VornaMarketManagerTest, BuyingByClientIdCallsTheFailureCallbackForAnUnknownIdOrAFailedPurchase) {
    GiveCoins(100);
    std::vector<std::string> calls;
    const auto success = [&calls] { calls.push_back("success"); };
    const auto failure = [&calls] { calls.push_back("failed"); };

    // The unknown id fails at the lookup. The 100 coins then pay for one hat, so the third call
    // finds the product but fails on its price.
    Market().BuyProduct("Nothing", success, failure);
    Market().BuyProduct("HatProduct", success, failure);
    Market().BuyProduct("HatProduct", success, failure);

    EXPECT_EQ(calls, (std::vector<std::string>{"failed", "success", "failed"}));
    EXPECT_TRUE(Logged("MARKET MESSAGE :: Could not find product for ID - Nothing"));
}

TEST_F(VornaMarketManagerTest, ABalanceBelowZeroReadsAsZero) {
    GiveCoins(30);
    Market().DoCurrencyTransaction("coin", -40, "");

    // The transaction is not refused for lack of coins: 30 - 40 is kept as -10 in the ledger, and
    // the balance alone is cut off at 0. A later gain therefore has to make up the 10 first.
    EXPECT_EQ(Market().GetLedgerSumForCurrency("coin"), -10);
    EXPECT_EQ(Market().GetBalanceForCurrency("coin"), 0);
}

// Built on the plain fixture, so that the test starts the market once, with its own catalogue.
class CatalogueTest : public zrtest::MarketFixture {};

TEST_F(CatalogueTest, TheFirstOfTwoRecordsWithOneKeyStays) {
    // Items clash by code and categories by object id. Documents c and d use two names of the
    // category kind, and their clash shows that both end up in one table. A faulty document is
    // logged by its key and does not stop the others from loading.
    StartMarket(R"({"cacheObjects": {
        "a": {"objectType": "inventory_item", "code": "hat", "name": "First"},
        "b": {"objectType": "inventory_item", "code": "hat", "name": "Second"},
        "c": {"objectType": "inventory_item_category", "objectID": "cat", "code": "first"},
        "d": {"objectType": "inventory_category", "objectID": "cat", "code": "second"},
        "e": {"name": "no kind"},
        "f": {"objectType": "inventory_item", "code": 5, "name": "Wrong kind"}
    }})");

    EXPECT_EQ(Market().GetInventoryItemWithCode("hat")->name, "First");
    EXPECT_EQ(Market().GetInventoryCategoryCode("cat"), "first");
    EXPECT_TRUE(Logged("The catalogue holds a second item code 'hat'; the first one is kept"));
    EXPECT_TRUE(Logged("The catalogue holds a second inventory category 'cat'; the first one is kept"));
    EXPECT_TRUE(Logged("Catalogue document 'e' has no object type and is skipped"));
    EXPECT_TRUE(Logged("Catalogue document 'f': code: expected a string"));
}

struct BrokenCatalogueCase {
    const char* name;
    std::string text;
    // The end of the logged message, after the fixed part that names the catalogue.
    const char* why;
};

class BrokenCatalogueTest : public zrtest::MarketFixture, public testing::WithParamInterface<BrokenCatalogueCase> {};

// Lookups must still answer after a refusal, with null or an empty list.
TEST_P(BrokenCatalogueTest, IsRefusedWithAReasonAndLeavesTheMarketEmpty) {
    StartMarket(GetParam().text);

    EXPECT_EQ(Market().GetCurrencyWithCode("coin"), nullptr);
    EXPECT_TRUE(Market().GetAllShopProducts("shop", true).empty());
    EXPECT_TRUE(Logged(std::string("The catalogue 'Configs/vorna_cache' is not read: ") + GetParam().why));
}

// The brackets of TooDeep are balanced, so it is refused for its depth of 100 and not for its
// syntax. A missing document table and one of the wrong type give the same reason.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenCatalogueTest,
    testing::Values(BrokenCatalogueCase{"NotJson", R"({"cacheObjects": {)", "it is not JSON"},
                    BrokenCatalogueCase{"NoDocuments", R"({"objects": {}})", "it has no \"cacheObjects\" object"},
                    BrokenCatalogueCase{"DocumentsNotAnObject", R"({"cacheObjects": []})",
                                        "it has no \"cacheObjects\" object"},
                    BrokenCatalogueCase{"TooDeep", std::string(100, '[') + std::string(100, ']'), "it nests too deep"}),
    [](const testing::TestParamInfo<BrokenCatalogueCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ZRVorna
