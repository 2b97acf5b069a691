/*
 * Checks how the catalogue's data classes get their fields from two kinds of JSON that name them
 * differently. Backend answers go through ParseResponse and use server keys such as client_id,
 * while the baked catalogue goes through RecordJson and uses field names such as clientID. The
 * first tests pair the two names, the next pins the order of the key tables, and the last two read
 * whole objects along each path. A field whose server key changes therefore needs edits in both
 * the pairing and the key list.
 */
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/records/RecordJson.h"
#include "sdk/settings/Requests/Bank.h"
#include "sdk/settings/Requests/Currency.h"
#include "sdk/settings/Requests/Inventory.h"
#include "sdk/settings/Requests/InventoryCategory.h"
#include "sdk/settings/Requests/InventoryConsumptionOperation.h"
#include "sdk/settings/Requests/InventoryGroup.h"
#include "sdk/settings/Requests/InventoryItem.h"
#include "sdk/settings/Requests/InventoryTransaction.h"
#include "sdk/settings/Requests/ItemRarity.h"
#include "sdk/settings/Requests/Product.h"
#include "sdk/settings/Requests/ProductCategory.h"
#include "sdk/settings/Requests/PurchaseRule.h"
#include "tests/sdk/settings/ServerKeyExpectations.h"

namespace ZRServer::Requests {
namespace {

using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;
using zrtest::ExpectRemappedKeys;
using zrtest::KeysOf;
using zrtest::Written;

// These keys come first, in this order, in the table of every class whose expected list is built
// with DocumentKeysAnd.
const std::vector<std::string> DOCUMENT_KEYS{"object_id", "object_type", "deleted_on", "created_on", "updated_on"};

std::vector<std::string> DocumentKeysAnd(const std::vector<std::string>& own) {
    // Works on a copy, so the shared list stays as it is between calls.
    // DocumentKeysAnd({"balances"}) gives the five document keys followed by balances, six in all.
    std::vector<std::string> keys = DOCUMENT_KEYS;
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

TEST(CatalogueKeys, DocumentsReadTheirSnakeCaseKeysIntoTheirFields) {
    // A nested list is needed both as the incoming value and as the content of the field, so it is
    // built once from server keys and used for Currency and again for InventoryItem.
    const JsonArray purchaseRules{Written<PurchaseRule>({{"product_code", "coins_100"}, {"multiplier", 2}})};
    // Each row reads server key, field name, value. Keys spelled the same as their field, such as
    // code, have no row here and are covered by the ordered key lists.
    ExpectRemappedKeys<Currency>({{"purchase_rules", "purchaseRules", purchaseRules},
                                  {"gifted_at_registration", "giftedAtRegistration", 250},
                                  {"image_url", "imageUrl", "coin.png"}});
    ExpectRemappedKeys<PurchaseRule>({{"product_code", "productCode", "coins_100"}});
    ExpectRemappedKeys<Inventory>({{"player_id", "playerID", "player-7"}});
    ExpectRemappedKeys<InventoryGroup>({{"image_url", "imageURL", "hats.png"}});
    // Some pairs are more than a change of case: item_category_id fills categoryID and
    // inventory_group_id fills groupId, so the field name cannot be worked out from the key by
    // rule.
    ExpectRemappedKeys<InventoryItem>({{"client_id", "clientID", "hat_red"},
                                       {"item_category_id", "categoryID", "cat-1"},
                                       {"inventory_group_id", "groupId", "group-1"},
                                       {"image_url", "imageURL", "hat.png"},
                                       {"purchase_rules", "purchaseRules", purchaseRules},
                                       {"max_quantity", "maxQuantity", 3},
                                       {"item_rarity_id", "itemRarityID", "rarity-1"}});
    // itemCode is filled from resource_code here but from item_code in the consumption operation
    // below. The two classes share a field name and not a key.
    ExpectRemappedKeys<InventoryTransaction>({{"resource_code", "itemCode", "hat_red"},
                                              {"new_quantity", "newQuantity", 4},
                                              {"original_quantity", "originalQuantity", 1}});
    ExpectRemappedKeys<InventoryConsumptionOperation>({{"item_code", "itemCode", "hat_red"},
                                                       {"consume", "consumeCount", 2},
                                                       {"consumption_successful", "consumptionSuccessful", true}});
    // category_id goes to category and sub_category to subcategory, with a small second c. The
    // side_effects and extra_data rows carry nested records, so they also depend on the key tables
    // of SideEffect and ExtraData. currencyCode has no row because its key is already the field
    // name.
    ExpectRemappedKeys<Product>(
        {{"client_id", "clientID", "pack_small"},
         {"image_url", "imageUrl", "pack.png"},
         {"description_2", "description2", "second"},
         {"description_3", "description3", "third"},
         {"category_id", "category", "category-1"},
         {"sub_category", "subcategory", "packs"},
         {"product_type", "productType", "bundle"},
         {"side_effects", "sideEffects", JsonArray{Written<Product::SideEffect>({{"related_code", "gold"}})}},
         {"extra_data", "extraData", Written<Product::ExtraData>({{"cost_url", "https://example.org"}})},
         {"show_in_shop", "showInShop", true}});
}

TEST(CatalogueKeys, ProductRecordsReadTheirSnakeCaseKeysIntoTheirFields) {
    ExpectRemappedKeys<Product::Cost>(
        {{"related_object_type", "relatedObjectType", "Currency"}, {"related_code", "relatedCode", "gold"}});
    // Shares its first two keys with Cost and adds related_object_id, whose field ends in a
    // capital ID.
    ExpectRemappedKeys<Product::SideEffect>({{"related_object_type", "relatedObjectType", "InventoryItem"},
                                             {"related_code", "relatedCode", "hat_red"},
                                             {"related_object_id", "relatedObjectID", "item-9"}});
    // rewardVideoRequirement and levelUnlockRequirement are missing from these rows because their
    // keys equal their field names. They do appear in the ExtraData list of the next test.
    ExpectRemappedKeys<Product::ExtraData>({{"cost_url", "costUrl", "https://example.org"},
                                            {"cost_facebook_share", "costFacebookShare", true},
                                            {"cost_facebook_invite", "costFacebookInvite", true},
                                            {"cost_facebook_like", "costFacebookLike", true},
                                            {"cost_twitter_follow", "costTwitterFollow", true},
                                            {"cost_challenge_count", "costChallengeCount", 2},
                                            {"cost_point_count", "costPointCount", 3},
                                            {"cost_star_count", "costStarCount", 4}});
    // The numbered texts are separate fields, not a list, so each number needs its own pair.
    // Distinct values such as one and two would reveal two keys that had been swapped.
    ExpectRemappedKeys<Product::Descriptions>({{"description_1", "description1", "one"},
                                               {"description_2", "description2", "two"},
                                               {"description_3", "description3", "three"},
                                               {"description_4", "description4", "four"},
                                               {"banner_text_1", "bannerText1", "banner one"},
                                               {"banner_text_2", "bannerText2", "banner two"},
                                               {"rosette_text_1", "rosetteText1", "rosette one"},
                                               {"rosette_text_2", "rosetteText2", "rosette two"}});
}

// Order is part of what is checked: the lists are compared as vectors, so the same keys in another
// order fail.
TEST(CatalogueKeys, TablesListTheirKeysInOrder) {
    struct Case {
        std::vector<std::string> actual;
        std::vector<std::string> expected;
    };
    // KeysOf is called while this list is being built, so the keys are already fetched when the
    // comparison starts. Product shows the mixture the tables allow, with currencyCode in camel
    // case among snake case keys.
    const std::vector<Case> cases{
        {KeysOf<Product>(), DocumentKeysAnd({"client_id", "consumable", "active", "code", "name", "image_url",
                                             "currencyCode", "description", "description_2", "description_3",
                                             "category_id", "sub_category", "product_type", "order", "costs",
                                             "side_effects", "extra_data", "descriptions", "show_in_shop"})},
        // A purchase rule is a document without the document keys.
        {KeysOf<PurchaseRule>(), {"product_code", "multiplier", "quantity"}},
        // consumable has no key.
        {KeysOf<InventoryGroup>(), DocumentKeysAnd({"name", "description", "code", "image_url"})},
        {KeysOf<ItemRarity>(), DocumentKeysAnd({"name", "description", "code", "weight", "payback"})},
        {KeysOf<InventoryCategory>(), DocumentKeysAnd({"name", "code"})},
        {KeysOf<ProductCategory>(), DocumentKeysAnd({"name", "code"})},
        {KeysOf<Bank>(), DocumentKeysAnd({"balances"})},
        {KeysOf<Product::ExtraData>(),
         {"cost_url", "cost_facebook_share", "cost_facebook_invite", "cost_facebook_like", "cost_twitter_follow",
          "cost_challenge_count", "cost_point_count", "cost_star_count", "rewardVideoRequirement",
          "levelUnlockRequirement"}},
    };
    // EXPECT_EQ does not stop at the first mismatch, so one run reports all the lists that differ.
    // The message shows the two lists but not the class they belong to.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(CatalogueDocuments, ReadTheDocumentKeysBeforeTheirOwn) {
    // One answer serves both classes below: it holds the document keys, a key for Currency and one
    // for PurchaseRule. The casts give the times one fixed type on every platform, and
    // 1700000000000 would not fit in 32 bits.
    const JsonObject answer{{"object_id", "currency-1"},
                            {"object_type", "Currency"},
                            {"deleted_on", std::int64_t{0}},
                            {"created_on", std::int64_t{1'700'000'000'000}},
                            {"updated_on", std::int64_t{1'700'000'500'000}},
                            {"code", "gold"},
                            {"product_code", "coins_100"}};

    Currency currency;
    // Currency takes its own code as well as the document keys, which shows that the document part
    // of the table is read along with the class's own part.
    currency.ParseResponse(answer, true);
    EXPECT_EQ(currency.objectID, "currency-1");
    EXPECT_EQ(currency.objectType, "Currency");
    EXPECT_EQ(currency.createdOn, 1'700'000'000'000);
    EXPECT_EQ(currency.updatedOn, 1'700'000'500'000);
    EXPECT_EQ(currency.code, "gold");

    PurchaseRule rule;
    rule.ParseResponse(answer, true);
    EXPECT_EQ(rule.productCode, "coins_100");
    // The answer does hold object_id and updated_on, but the PurchaseRule table lists only
    // product_code, multiplier and quantity. The fields exist in the class and simply stay at
    // their defaults.
    EXPECT_EQ(rule.objectID, "");
    EXPECT_EQ(rule.updatedOn, 0);
}

// The baked catalogue and the legacy cache name fields, not server keys.
TEST(CatalogueDocuments, ReadFromTheCatalogueByFieldName) {
    // Both spellings of the client key are given with different values, so reading client_id by
    // mistake would put ignored into clientID. The braces after costs make a list with one object
    // in it, and extraData is a single nested object.
    const auto product =
        engine::RecordJson::Read<Product>(nlohmann::json{{"objectID", "product-1"},
                                                         {"objectType", "Product"},
                                                         {"clientID", "pack_small"},
                                                         {"client_id", "ignored"},
                                                         {"costs", {{{"value", 100}, {"relatedCode", "gold"}}}},
                                                         {"extraData", {{"levelUnlockRequirement", 5}}}});
    EXPECT_EQ(product.objectID, "product-1");
    EXPECT_EQ(product.objectType, "Product");
    EXPECT_EQ(product.clientID, "pack_small");
    // ASSERT stops the test here if the list is empty, because reading costs[0] would then be
    // undefined.
    ASSERT_EQ(product.costs.size(), 1u);
    EXPECT_EQ(product.costs[0].value, 100);
    EXPECT_EQ(product.costs[0].relatedCode, "gold");
    // A value two levels down, which shows that nested records are read by field name too.
    EXPECT_EQ(product.extraData.levelUnlockRequirement, 5);

    // balances is a JSON object whose keys are item codes, so its entries become map entries and
    // not fields.
    const auto inventory =
        engine::RecordJson::Read<Inventory>(nlohmann::json{{"balances", {{"hat_red", 2}}}, {"playerID", "player-7"}});
    // The expected map stands in parentheses because the macro would otherwise split its arguments
    // at the commas in the type and the braces.
    EXPECT_EQ(inventory.balances, (std::map<std::string, int>{{"hat_red", 2}}));
    EXPECT_EQ(inventory.playerID, "player-7");
}

}  // namespace
}  // namespace ZRServer::Requests
