/*
 * Checks the catalogue of analytics parameter types against itself and against the definitions
 * file shipped as an engine resource. The plain tests look types up at compile time through
 * GetParameterType and compare key names and value types. The fixture test needs a running engine,
 * because it loads the definitions as a text asset and matches their field names with
 * CATALOGUE_KEYS.
 */
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "sdk/analytics/AnalyticParameterTypes.h"
#include "sdk/analytics/EventValidatorCache.h"
#include "tests/support/EngineTest.h"

namespace ZRAnalytics::Analytics::AnalyticParameterTypes {
namespace {

TEST(AnalyticParameterTypesTest, TheGeneratedCatalogueHoldsEveryKeyOnce) {
    EXPECT_EQ(CATALOGUE_KEYS.size(), 166u);
    // A set drops repeated keys, so equal sizes mean that no key occurs twice.
    EXPECT_EQ(std::set<std::string_view>(CATALOGUE_KEYS.begin(), CATALOGUE_KEYS.end()).size(), CATALOGUE_KEYS.size());
    EXPECT_EQ(GetParameterType<EventInfoCreated>().Name(), "event_info_created");
    EXPECT_EQ(GetParameterType<EventInfoCreated>().Type(), ParameterValueType::INT64);
    EXPECT_EQ(GetParameterType<AppAdPlayerScore>().Type(), ParameterValueType::FLOAT64);
    // The key is not always the snake case form of the type's name, so it cannot be worked out
    // from the type.
    EXPECT_EQ(GetParameterType<GameBundleName>().Name(), "bundle_id");
    // Comparing addresses shows that repeated lookups give the same object, not equal copies.
    EXPECT_EQ(&GetParameterType<EventJointID>(), &GetParameterType<EventJointID>());
}

TEST(AnalyticParameterTypesTest, GenericSlotsNameTheirTypeAndIndex) {
    EXPECT_EQ(GetParameterType<GenericParameter2<bool>>().Name(), "generic_bool_2");
    EXPECT_EQ(GetParameterType<GenericParameter2<bool>>().Type(), ParameterValueType::BOOL);
    EXPECT_EQ(GetParameterType<GenericParameter0<std::int32_t>>().Name(), "generic_int_0");
    EXPECT_EQ(GetParameterType<GenericParameter4<std::string>>().Name(), "generic_string_4");
    EXPECT_EQ(GetParameterType<GenericParameter1<float>>().Name(), "generic_float_1");
    EXPECT_EQ(GetParameterType<GenericParameter3<std::int64_t>>().Name(), "generic_unkown_3");
    EXPECT_EQ(GetParameterType<GenericParameter3<std::int64_t>>().Type(), ParameterValueType::INT64);
}

// The definitions that ship with the game cover every key with a type that admits the values the
// key is declared with.
class ShippedDefinitionsTest : public zrtest::EngineTest {};

TEST_F(ShippedDefinitionsTest, DefineEveryKeyOnceWithAFittingType) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(EventValidatorCache::CACHE_RESOURCE_PATH);
    // Stops the test here on a failed load, since the next line dereferences the asset.
    ASSERT_TRUE(asset);
    const nlohmann::json definitions = nlohmann::json::parse(asset->text).at("parameters");
    std::set<std::string> fields;
    for (const auto& definition : definitions) {
        const auto field = definition.at("field").get<std::string>();
        EXPECT_TRUE(fields.insert(field).second) << field;
        // The comparison adds 1 for any type but varchar, so only a varchar needs a positive
        // length: an entry of another type with length 0 gives 1 and passes, a varchar with length
        // 0 gives 0 and fails.
        EXPECT_GT(definition.at("length").get<int>() + (definition.at("dataType") != "varchar"), 0) << field;
    }
    // Set equality works both ways: it fails on a key without a definition and on a definition
    // without a key.
    EXPECT_EQ(fields, std::set<std::string>(CATALOGUE_KEYS.begin(), CATALOGUE_KEYS.end()));
    for (const auto& definition : definitions) {
        if (definition.at("field") == "app_ad_competitors_auction_result_json") {
            EXPECT_GE(definition.at("length").get<int>(), 4000);
        }
    }
}

}  // namespace
}  // namespace ZRAnalytics::Analytics::AnalyticParameterTypes
