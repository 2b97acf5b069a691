/*
 * Overlays JSON text on a record whose fields are string-keyed maps and checks what survives. Two
 * tests start from a Ledger's two default balances, which show whether a map was merged or
 * replaced, while Stock's non-zero defaults show where the omitted members of a new entry come
 * from. The last test sends filled maps out through Write and back through Read.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/records/RecordJson.h"

namespace engine {
namespace {

struct Stock {
    int m_count = 1;
    std::string m_label = "stock";
    ZR_FIELDS(m_count, m_label)
};

struct Ledger {
    std::map<std::string, int> m_balances{{"gold", 5}, {"gems", 2}};
    std::map<std::string, Stock> m_stock;
    ZR_FIELDS(m_balances, m_stock)
};

TEST(RecordJsonDictionaryTest, OverlayReplacesTheDictionaryWholeWithValuesFromTheirDefaults) {
    Ledger ledger;
    // An entry the text does not name. A merge would leave both old and cone, so the size of 1
    // below proves the replacement.
    ledger.m_stock["old"] = Stock{9, "old"};

    const auto result =
        RecordJson::Overlay(ledger, R"({"m_balances": {"gold": 7}, "m_stock": {"cone": {"m_count": 3}}})");

    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(ledger.m_balances, (std::map<std::string, int>{{"gold", 7}}));
    ASSERT_EQ(ledger.m_stock.size(), 1u);
    EXPECT_EQ(ledger.m_stock.at("cone").m_count, 3);
    // The text gives cone only a count, so its label comes from Stock's own initialiser.
    EXPECT_EQ(ledger.m_stock.at("cone").m_label, "stock");
}

TEST(RecordJsonDictionaryTest, WrongKindsWarnWithThePathAndKeepWhatTheyCan) {
    Ledger ledger;

    const auto result = RecordJson::Overlay(ledger, R"({"m_balances": {"gold": "lots", "gems": 4}, "m_stock": [1]})");

    // The value of the wrong kind starts from its default; the dictionary that is no object stays.
    EXPECT_EQ(ledger.m_balances, (std::map<std::string, int>{{"gold", 0}, {"gems", 4}}));
    EXPECT_TRUE(ledger.m_stock.empty());
    ASSERT_EQ(result.warnings.size(), 2u);
    // Checking by index relies on the order of the warnings: m_balances comes ahead of m_stock
    // both in the text and in ZR_FIELDS.
    EXPECT_NE(result.warnings[0].find("m_balances.gold"), std::string::npos) << result.warnings[0];
    EXPECT_NE(result.warnings[1].find("m_stock"), std::string::npos) << result.warnings[1];
}

TEST(RecordJsonDictionaryTest, WriteThenReadGivesTheSameDictionaries) {
    Ledger ledger;
    // Both values differ from Stock's defaults, so one lost on the way would show.
    ledger.m_stock["cone"] = Stock{4, "cones"};

    const auto read = RecordJson::Read<Ledger>(RecordJson::Write(ledger));

    EXPECT_EQ(read.m_balances, ledger.m_balances);
    ASSERT_EQ(read.m_stock.size(), 1u);
    EXPECT_EQ(read.m_stock.at("cone").m_count, 4);
    EXPECT_EQ(read.m_stock.at("cone").m_label, "cones");
}

}  // namespace
}  // namespace engine
