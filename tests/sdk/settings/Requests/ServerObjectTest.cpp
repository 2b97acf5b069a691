#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Server/ServerObjectMappings.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRServer::Requests {
namespace {

using Server::ServerObjectMappings;
using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonSerializer;
using ZRCore::Utils::JsonValue;

struct Leaf : ServerObject<Leaf> {
    int count = 0;
    std::string label;
    ZR_SERVER_FIELDS(count, label)
};

struct Branch : ServerObject<Branch> {
    std::vector<Leaf> leaves;
    ZR_SERVER_FIELDS(leaves)
};

// One field of every kind the key tables carry.
struct Sample : ServerObject<Sample> {
    bool flag = false;
    int number = -1;
    std::int64_t stamp = -1;
    float ratio = -1.0f;
    std::string text = "keep";
    std::vector<int> numbers{1, 2};
    std::vector<std::vector<int>> grid;
    std::vector<Leaf> leaves;
    std::map<std::string, int> balances{{"gold", 1}};
    std::map<std::string, Leaf> leafByName;
    std::map<std::string, std::map<std::string, int>> tables;
    std::map<std::string, std::vector<int>> listByName;
    Leaf leaf;
    ZR_SERVER_FIELDS(flag, number, stamp, ratio, text, numbers, grid, leaves, balances, leafByName, tables, listByName,
                     leaf)
};

// Keys in another order than the fields, one field without a key, and a key registered twice.
struct Renamed : ServerObject<Renamed> {
    int first = 0;
    int second = 0;
    int local = 0;
    ZR_FIELDS(first, second, local)
    ZR_SERVER_KEYS(("b_key", second), ("a_key", first), ("b_key", first))
};

// Holds its nested classes only in containers, so no object of them exists when it registers.
struct Holder : ServerObject<Holder> {
    std::map<std::string, std::vector<Branch>> branchesByName;
    std::vector<Holder> children;
    ZR_SERVER_FIELDS(branchesByName, children)
};

JsonObject Answer(std::string_view json) {
    const JsonValue decoded = JsonSerializer::JsonDecode(json);
    const auto* table = decoded.As<JsonObject>();
    if (table == nullptr) ADD_FAILURE() << "not a JSON object: " << json;
    return table != nullptr ? *table : JsonObject{};
}

JsonValue Written(Sample& sample, std::string_view key) {
    const JsonObject table = sample.GenerateHashTable(false);
    const JsonValue* value = table.Find(key);
    return value != nullptr ? *value : JsonValue();
}

TEST(ServerObjectKeyTableTest, IsBuiltOnceInKeyOrderAndTheFirstRegistrationOfAKeyWins) {
    const Renamed one;
    const Renamed two;

    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(Renamed)), (std::vector<std::string>{"b_key", "a_key"}));
    EXPECT_EQ(ServerObjectMappings::GetValue(typeid(Renamed), "b_key")->Name(), "second");
    EXPECT_EQ(ServerObjectMappings::GetValue(typeid(Renamed), "a_key")->Name(), "first");
    EXPECT_FALSE(ServerObjectMappings::GetUploadable(typeid(Renamed), "a_key"));
}

TEST(ServerObjectKeyTableTest, NestedClassesGetTheirTablesWithTheOuterOne) {
    EXPECT_EQ(ServerObjectMappings::GetTable(typeid(Leaf)), nullptr);

    const Holder holder;

    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(Holder)), (std::vector<std::string>{"branchesByName", "children"}));
    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(Branch)), (std::vector<std::string>{"leaves"}));
    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(Leaf)), (std::vector<std::string>{"count", "label"}));
}

struct CastCase {
    std::string_view answer;
    std::string_view key;
    JsonValue expected;        // the field as written back
    std::string_view logLine;  // empty: nothing is logged
};

std::ostream& operator<<(std::ostream& out, const CastCase& c) { return out << c.answer; }

class ServerObjectCastTest : public ::testing::TestWithParam<CastCase> {};

TEST_P(ServerObjectCastTest, ConvertsOrKeepsTheFieldAndLogsAsTheTableSays) {
    const CastCase& c = GetParam();
    const zrtest::SdkLogCapture log;
    Sample sample;

    sample.ParseResponse(Answer(c.answer), true);

    EXPECT_EQ(Written(sample, c.key), c.expected);
    if (c.logLine.empty())
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    else
        EXPECT_EQ(log.Count(c.logLine), 1) << (log.Lines().empty() ? "nothing logged" : log.Lines().front());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ServerObjectCastTest,
    ::testing::Values(
        CastCase{R"({"ratio": 3})", "ratio", 3.0f, ""},
        CastCase{R"({"number": 2.5})", "number", 2,
                 "Potential loss of precision. Casting from Single to Int32 for server object number"},
        CastCase{R"({"number": 3.5})", "number", 4, "Casting from Single to Int32"},
        CastCase{R"({"stamp": -2.5})", "stamp", std::int64_t{-2},
                 "Casting from Single to Int64 for server object stamp"},
        CastCase{R"({"stamp": 7})", "stamp", std::int64_t{7}, ""},
        CastCase{R"({"ratio": 3000000000})", "ratio", 3e9f, "Casting from Int64 to Single for server object ratio"},
        CastCase{R"({"number": -2147483648})", "number", -2147483647 - 1, "Casting from Int64 to Int32"},
        CastCase{R"({"text": 12})", "text", "12",
                 "Types do not match. Casting to a string from a Int32 for server object text"},
        CastCase{R"({"number": " 12 "})", "number", 12,
                 "Types do not match. Casting from a string to a Int32 for server object number"},
        CastCase{R"({"ratio": "1.5"})", "ratio", 1.5f, "Casting from a string to a Single"},
        CastCase{R"({"text": true})", "text", "keep", ""}, CastCase{R"({"flag": 1})", "flag", false, ""},
        CastCase{R"({"number": null, "unmapped": 3})", "number", -1, ""},
        CastCase{R"({"numbers": 5})", "numbers", JsonArray{1, 2}, "found a Int32 but expecting a ArrayList"},
        CastCase{R"({"balances": {"gold": 2.5, "gems": 3}})", "balances", JsonObject{{"gold", 2}, {"gems", 3}},
                 "Casting from Single to Int32 for server object balances"},
        CastCase{R"({"balances": {"gold": true}})", "balances", JsonObject{{"gold", 1}},
                 "Types do not match! Found a Boolean but expecting a Int32 for server object balances"}));

struct FailureCase {
    std::string_view answer;
    bool overflow;  // else a format failure
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.answer; }

class ServerObjectFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ServerObjectFailureTest, FailsTheParseAndKeepsTheFieldsParsedBefore) {
    Sample sample;

    try {
        sample.ParseResponse(Answer(GetParam().answer), true);
        ADD_FAILURE() << "the parse did not fail";
    } catch (const ZRCore::OverflowException&) {
        EXPECT_TRUE(GetParam().overflow);
    } catch (const ZRCore::FormatException&) {
        EXPECT_FALSE(GetParam().overflow);
    }

    EXPECT_TRUE(sample.flag);
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerObjectFailureTest,
                         ::testing::Values(FailureCase{R"({"flag": true, "number": 2147483648})", true},
                                           FailureCase{R"({"flag": true, "number": 3e10})", true},
                                           FailureCase{R"({"flag": true, "number": "abc"})", false},
                                           FailureCase{R"({"flag": true, "ratio": "inf"})", false},
                                           FailureCase{R"({"flag": true, "leaves": [{}, 1]})", false},
                                           FailureCase{R"({"flag": true, "grid": [[1], 2]})", false}));

TEST(ServerObjectParseTest, AnEmptyListKeepsTheArrayButACloneCopiesItEmpty) {
    Sample sample;
    sample.ParseResponse(Answer(R"({"numbers": []})"), true);
    EXPECT_EQ(sample.numbers, (std::vector<int>{1, 2}));

    Sample empty;
    empty.numbers.clear();
    sample.Clone(empty);
    EXPECT_TRUE(sample.numbers.empty());
}

TEST(ServerObjectParseTest, ArraysOfArraysKeepEmptyInnerListsEmptyAndNullElementsAtTheirDefaults) {
    Sample sample;

    sample.ParseResponse(Answer(R"({"grid": [[1, null, 3], [], null], "leaves": [null, {"count": 4}]})"), true);

    EXPECT_EQ(sample.grid, (std::vector<std::vector<int>>{{1, 0, 3}, {}, {}}));
    ASSERT_EQ(sample.leaves.size(), 2u);
    EXPECT_EQ(sample.leaves[0].count, 0);
    EXPECT_EQ(sample.leaves[1].count, 4);
}

TEST(ServerObjectParseTest, DictionariesReplaceTheNamedEntriesAndKeepTheOthers) {
    Sample sample;
    sample.leafByName["old"].count = 9;

    sample.ParseResponse(Answer(R"({"balances": {"gems": 5}, "leafByName": {"new": {"label": "n"}}})"), true);

    EXPECT_EQ(sample.balances, (std::map<std::string, int>{{"gems", 5}, {"gold", 1}}));
    EXPECT_EQ(sample.leafByName.at("old").count, 9);
    EXPECT_EQ(sample.leafByName.at("new").label, "n");
}

TEST(ServerObjectParseTest, AKeptAnswerIsParsedOnceWhenTheObjectIsFirstWritten) {
    Sample sample;
    sample.ParseResponse(Answer(R"({"number": 5})"), false);
    EXPECT_EQ(sample.number, -1);

    EXPECT_EQ(Written(sample, "number"), 5);
    sample.number = 6;
    EXPECT_EQ(Written(sample, "number"), 6);
}

TEST(ServerObjectWriteTest, AWrittenTableParsesBackIntoAnEqualObject) {
    Sample sample;
    sample.flag = true;
    sample.number = 42;
    sample.stamp = 9'000'000'000;
    sample.ratio = 0.25f;
    sample.text = "patrol";
    sample.grid = {{1, 2}, {}, {3}};
    sample.leaves.resize(2);
    sample.leaves[1].label = "second";
    sample.balances = {{"gold", 7}};
    sample.leafByName["cone"].count = 3;
    sample.tables["outer"] = {{"inner", 8}};
    sample.listByName["list"] = {4, 5};
    sample.leaf.count = 11;
    const JsonObject written = sample.GenerateHashTable(false);

    // Through the text, as a backend would send it back.
    Sample parsed;
    parsed.ParseResponse(Answer(*JsonSerializer::JsonEncode(written)), true);

    EXPECT_EQ(parsed.GenerateHashTable(false), written);
    EXPECT_EQ(parsed.stamp, 9'000'000'000);
    EXPECT_EQ(parsed.grid, sample.grid);
    EXPECT_EQ(parsed.leaves[1].label, "second");
    EXPECT_EQ(parsed.tables.at("outer").at("inner"), 8);
    EXPECT_EQ(parsed.leaf.count, 11);
}

TEST(ServerObjectWriteTest, AnUploadOnlyWriteIsEmptyAsNoKeyIsUploadable) {
    Sample sample;
    EXPECT_EQ(sample.GenerateHashTable(true).Count(), 0u);
}

TEST(ServerObjectWriteTest, CloneRefusesAnObjectOfAnotherClass) {
    const zrtest::SdkLogCapture log;
    Leaf leaf;
    leaf.count = 3;
    Branch branch;

    leaf.Clone(branch);

    EXPECT_EQ(leaf.count, 3);
    EXPECT_EQ(log.Count("Cannot clone"), 1);
}

}  // namespace
}  // namespace ZRServer::Requests
