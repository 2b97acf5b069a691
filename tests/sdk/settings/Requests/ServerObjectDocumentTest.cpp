#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/records/RecordJson.h"
#include "sdk/base/Json/JsonValue.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"
#include "sdk/settings/Server/ServerObjectFactory.h"
#include "sdk/settings/Server/ServerObjectMappings.h"

namespace ZRServer::Requests {
namespace {

using Server::ServerObjectMappings;
using ZRCore::Utils::JsonObject;

struct Coin : ServerObject<Coin, ServerObjectDocument> {
    std::string code;
    ZR_FIELDS_WITH_BASE(ServerBase, code)
    ZR_SERVER_KEYS(("code", code))
};

struct Rule : ServerObject<Rule, ServerObjectDocument> {
    static constexpr bool OWN_KEYS_ONLY = true;
    int quantity = 0;
    ZR_SERVER_FIELDS(quantity)
};

struct Plain : ServerObject<Plain> {
    int value = 0;
    ZR_SERVER_FIELDS(value)
};

const JsonObject ANSWER{{"object_id", "c1"}, {"updated_on", std::int64_t{20}}, {"code", "gold"}, {"quantity", 3}};

TEST(ServerObjectDocumentTest, TablesStartWithTheDocumentKeysUnlessTheClassRegistersOnlyItsOwn) {
    const Coin coin;
    const Rule rule;

    const std::vector<std::string> documentKeys{"object_id", "object_type", "deleted_on", "created_on", "updated_on"};
    auto coinKeys = documentKeys;
    coinKeys.push_back("code");
    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(ServerObjectDocument)), documentKeys);
    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(Coin)), coinKeys);
    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(Rule)), std::vector<std::string>{"quantity"});
}

TEST(ServerObjectDocumentTest, APartialParseFillsOnlyTheDocumentKeysUntilPopulated) {
    Coin coin;
    Rule rule;

    coin.ParseResponse(ANSWER, false);
    rule.ParseResponse(ANSWER, true);

    EXPECT_EQ(coin.GetObjectID(), "c1");
    EXPECT_EQ(coin.updatedOn, 20);
    EXPECT_EQ(coin.code, "");
    coin.Populate();
    EXPECT_EQ(coin.code, "gold");
    EXPECT_EQ(rule.quantity, 3);
    EXPECT_EQ(rule.objectID, "");
}

TEST(ServerObjectDocumentTest, IsNewerOnlyForAStrictlyNewerStampOrNoCachedDocument) {
    Coin kept;
    kept.updatedOn = 20;
    Coin answer;
    const Plain plain;

    answer.updatedOn = 20;
    EXPECT_FALSE(answer.IsNewer(&kept));
    answer.updatedOn = 21;
    EXPECT_TRUE(answer.IsNewer(&kept));
    answer.updatedOn = 19;
    EXPECT_FALSE(answer.IsNewer(&kept));
    EXPECT_TRUE(answer.IsNewer(nullptr));
    EXPECT_TRUE(answer.IsNewer(&plain));
    EXPECT_TRUE(plain.IsNewer(&kept));
}

TEST(ServerObjectDocumentTest, InitialiseMakesATemporaryDocumentOfTheRegisteredType) {
    Server::ServerObjectFactory::RegisterType<Coin>("currency");
    Coin coin;
    Rule rule;

    coin.Initialise("c9");
    rule.Initialise("r1");

    EXPECT_TRUE(coin.isTempObject);
    EXPECT_EQ(coin.objectID, "c9");
    EXPECT_EQ(coin.objectType, "currency");
    EXPECT_EQ(rule.objectType, "");
}

TEST(ServerObjectDocumentTest, TheDocumentFieldsAreReadByFieldNameToo) {
    Coin coin;

    const auto result = engine::RecordJson::Overlay(coin, R"({"objectID": "c2", "code": "gems"})");

    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(coin.objectID, "c2");
    EXPECT_EQ(coin.code, "gems");
}

}  // namespace
}  // namespace ZRServer::Requests
