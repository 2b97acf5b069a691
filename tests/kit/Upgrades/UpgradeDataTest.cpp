/*
 * Checks the arithmetic that turns an upgrade level into a price or a value, without a manager,
 * save data or engine. Tables of named cases feed two parameterised tests, each of which loads one
 * record into a fresh UpgradeData and compares a single result. Separate tests cover when a level
 * cap stops purchases and how backend settings replace records set earlier.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Upgrades/UpgradeData.h"
#include "sdk/settings/UpgradeSettings.h"

namespace ZRGameplay {
namespace {

// One row of the price table. The name becomes part of the test name, so it must be unique and
// hold only letters, digits and underscores.
struct CostCase {
    const char* name;
    UpgradeCost cost;
    int level;
    // A multiplier on the price: 1 leaves it whole and 0.5 halves it.
    float discount;
    std::int64_t expected;
};

// Builds a cost record; with both flags false the curve is linear, and a non-empty manual list
// takes the place of the curve.
UpgradeCost Curve(bool exponential, bool quadratic, std::int64_t initial, float increase,
                  std::vector<float> manual = {}) {
    UpgradeCost cost;
    cost.exponential = exponential;
    cost.quadratic = quadratic;
    cost.initialValue = initial;
    cost.increaseValue = increase;
    cost.manualEntry = std::move(manual);
    return cost;
}

class UpgradeCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(UpgradeCostTest, PricesTheLevel) {
    UpgradeData data;
    data.SetCost(GetParam().cost);
    EXPECT_EQ(data.GetCost(GetParam().level, GetParam().discount), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, UpgradeCostTest,
    ::testing::Values(CostCase{"LinearRoundsHalfDown", Curve(false, false, 10, 2.5f), 3, 1.0f, 16},
                      CostCase{"LinearRoundsHalfUp", Curve(false, false, 10, 3.5f), 3, 1.0f, 22},
                      CostCase{"Exponential", Curve(true, false, 100, 2.0f), 3, 1.0f, 800},
                      CostCase{"Quadratic", Curve(false, true, 100, 1.5f), 4, 1.0f, 124},
                      CostCase{"DiscountTruncates", Curve(false, false, 99, 0.0f), 0, 0.5f, 49},
                      CostCase{"ManualEntry", Curve(false, false, 0, 0.0f, {5, 7, 9}), 1, 1.0f, 7},
                      CostCase{"ManualRepeatsItsLast", Curve(false, false, 0, 0.0f, {5, 7, 9}), 8, 1.0f, 9}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* name;
    UpgradeValue value;
    UpgradeLevelCap cap;
    int level;
    // Passed to GetValue: whether an internal cap may hold the level down.
    bool capped;
    float expected;
};

// A maximum of 0 or less means no limit, so the defaults give an unbounded line without decay.
UpgradeValue Linear(float initial, float increase, float maxValue = 0.0f, float decay = 0.0f,
                    std::vector<float> manual = {}) {
    UpgradeValue value;
    value.initialValue = initial;
    value.increaseValue = increase;
    value.maxValue = maxValue;
    value.decay = decay;
    value.manualEntry = std::move(manual);
    return value;
}

class UpgradeValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(UpgradeValueTest, ValuesTheLevel) {
    UpgradeData data;
    data.SetValue(GetParam().value);
    data.SetLevelCap(GetParam().cap);
    EXPECT_FLOAT_EQ(data.GetValue(GetParam().level, GetParam().capped), GetParam().expected);
}

// Decay is taken off once per level: 10 + 2 * 4 - 0.5 * 4 = 16. With manual entries it counts the
// index used, so level 6 reads index 2 and gives 30 - 1 * 2 = 28. An internal cap of 3 treats
// level 7 as 3, but only when the caller asks for the capped value.
INSTANTIATE_TEST_SUITE_P(
    Curves, UpgradeValueTest,
    ::testing::Values(ValueCase{"LinearWithDecay", Linear(10, 2, 0, 0.5f), {}, 4, true, 16},
                      ValueCase{"MaximumLimits", Linear(10, 2, 15), {}, 4, true, 15},
                      ValueCase{"ZeroMaximumIsNone", Linear(10, 2, 0), {}, 40, true, 90},
                      ValueCase{"NegativeMaximumIsNone", Linear(10, 2, -1), {}, 40, true, 90},
                      ValueCase{"ManualDecayCountsTheLastIndex", Linear(0, 0, 0, 1, {10, 20, 30}), {}, 6, true, 28},
                      ValueCase{"InternalCapHoldsTheValue", Linear(0, 1), {true, true, 3}, 7, true, 3},
                      ValueCase{"InternalCapIgnoredUncapped", Linear(0, 1), {true, true, 3}, 7, false, 7},
                      ValueCase{"PlainCapDoesNotHold", Linear(0, 1), {true, false, 3}, 7, true, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The cap's fields are whether it applies, whether it is internal, and the level. Reaching the
// level counts as capped, so 3 stops at a plain cap of 3 and 2 does not.
TEST(UpgradeLevelCapTest, OnlyAPlainCapStopsPurchases) {
    UpgradeData data;
    data.SetLevelCap({true, false, 3});
    EXPECT_FALSE(data.IsAtLevelCap(2));
    EXPECT_TRUE(data.IsAtLevelCap(3));
    data.SetLevelCap({true, true, 3});
    EXPECT_FALSE(data.IsAtLevelCap(9)) << "an internal cap keeps levels for sale";
}

TEST(UpgradeSettingsTest, BackendSettingsReplaceTheRecordsAndDropManualEntries) {
    UpgradeData data;
    // These entries would price level 2 at 2, the last of the list. The 60 expected below is 40 +
    // 2 * 10, so it also proves that the list is gone.
    data.SetCost(Curve(false, false, 0, 0, {1, 2}));
    ZRVorna::UpgradeSettings settings;
    settings.cost.initialValue = 40;
    settings.cost.increaseValue = 10;
    settings.value.initialValue = 3;
    settings.levelCapSettings.isCapped = true;
    settings.levelCapSettings.maxLevel = 5;
    settings.order = 2;
    data.ApplySettings(settings);
    EXPECT_EQ(data.GetCost(2, 1.0f), 60);
    EXPECT_FLOAT_EQ(data.GetValue(0, true), 3.0f);
    EXPECT_TRUE(data.IsAtLevelCap(5));
    EXPECT_EQ(data.GetOrder(), 2);
    EXPECT_FALSE(data.CanDecay());
}

}  // namespace
}  // namespace ZRGameplay
