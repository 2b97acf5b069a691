/*
 * Checks whether a parameter value fits its definition, through a table of cases, and checks the
 * digit count for decimal numbers on its own. Each case pairs a definition with a value and the
 * expected verdict, so a new rule needs only a new row. The verdict depends on the kind of the
 * value as well as its content.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "sdk/analytics/ParameterValueRules.h"

namespace ZRAnalytics::Analytics {
namespace {

struct RuleCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // characters that a test name allows.
    const char* name;
    ParameterDefinition definition;
    ParameterValue value;
    bool valid;
};

class ParameterValueRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(ParameterValueRulesTest, DecidesByTheDefinitionsDataType) {
    EXPECT_EQ(ParameterValueRules::IsValidEventParameter(GetParam().definition, GetParam().value), GetParam().valid);
}

// The third field is a limit: characters for varchar, digits for numeric. Zero lifts the limit for
// numeric, as NUMERIC_ANY shows with a number of 15 digits.
const ParameterDefinition VARCHAR_5{"k", "varchar", 5};
const ParameterDefinition VARCHAR_20{"k", "varchar", 20};
const ParameterDefinition NUMERIC_3{"k", "numeric", 3};
const ParameterDefinition NUMERIC_ANY{"k", "numeric", 0};

// With a limit of 3, 12.5 has the digits 1, 2 and 5 and fits, while 12.55 has four and fails. 1000
// fails as well, because its zeros are part of the whole number. Kinds are not converted freely: a
// timestamp must be held in 64 bits, an int is no boolean and a bool is no number, yet a float
// column takes an int. NaN, infinity and unknown data types are refused.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParameterValueRulesTest,
    testing::Values(
        RuleCase{"TextOfTheLength", VARCHAR_5, "abcde", true},
        RuleCase{"TextOneLonger", VARCHAR_5, "abcdef", false},
        // Five characters, six bytes: "é" is outside ASCII whatever the length says.
        RuleCase{"TextWithANonAsciiCharacter", VARCHAR_5, "abcd\xC3\xA9", false},
        RuleCase{"ShortTextWithANonAsciiCharacter", VARCHAR_5, "\xC3\xA9", false},
        // Longer texts are checked eight bytes at a time, then byte by byte.
        RuleCase{"LongAsciiText", VARCHAR_20, "abcdefghijklmnopq~ ", true},
        RuleCase{"NonAsciiInTheFirstWord", VARCHAR_20, "ab\xC3\xA9" "efghijklmnop", false},
        RuleCase{"NonAsciiAfterTheWords", VARCHAR_20, "abcdefghijklmnop\xC3\xA9", false},
        RuleCase{"NumberAsText", VARCHAR_5, 12, false},
        RuleCase{"VarcharInAnyCase", {"k", "VarChar", 5}, "abc", true},
        RuleCase{"FractionDigitsCount", NUMERIC_3, 12.5f, true},
        RuleCase{"OneDigitTooMany", NUMERIC_3, 12.55, false},
        // Only the fraction loses its trailing zeros.
        RuleCase{"TrailingZerosOfAWholeNumberCount", NUMERIC_3, 1000, false},
        RuleCase{"ThreeDigitWholeNumber", NUMERIC_3, 100, true},
        RuleCase{"NumericText", NUMERIC_3, "-1.20", true},
        RuleCase{"NonNumericText", NUMERIC_3, "abc", false},
        RuleCase{"BoolIsNoNumber", NUMERIC_ANY, true, false},
        RuleCase{"AnyLengthTakesAnyNumber", NUMERIC_ANY, std::int64_t{123456789012345}, true},
        RuleCase{"TimestampOf64Bits", {"k", "timestamp", 0}, std::int64_t{1'767'225'600'000}, true},
        RuleCase{"TimestampOf32Bits", {"k", "timestamp", 0}, 1000, false},
        RuleCase{"IntegerOf32Bits", {"k", "integer", 0}, 7, true},
        RuleCase{"BigintOf64Bits", {"k", "bigint", 0}, std::int64_t{1} << 40, true},
        RuleCase{"IntegerGivenAFloat", {"k", "integer", 0}, 1.0f, false},
        RuleCase{"FloatGivenAnInt", {"k", "float", 0}, 3, true},
        RuleCase{"DoubleGivenAFloat", {"k", "double", 0}, 0.5f, true},
        RuleCase{"FloatNaN", {"k", "float", 0}, std::numeric_limits<float>::quiet_NaN(), false},
        RuleCase{"DoubleInfinity", {"k", "double", 0}, std::numeric_limits<double>::infinity(), false},
        RuleCase{"FloatGivenText", {"k", "float", 0}, "1.5", false},
        RuleCase{"Boolean", {"k", "boolean", 0}, false, true},
        RuleCase{"BooleanGivenAnInt", {"k", "boolean", 0}, 1, false},
        RuleCase{"UnknownDataType", {"k", "uuid", 0}, "x", false},
        RuleCase{"NoDataType", {"k", "", 0}, "x", false}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Returns -1 for text that is not a number it can hold. In the rounding case, 27 nines followed by
// 95 make 29 places; rounding the last 5 up carries through all the nines and leaves 1, a single
// digit.
TEST(DecimalDigitCountTest, CountsIntegerDigitsAndTheFractionWithoutTrailingZeros) {
    // The zero before the point counts, so 0 and 5 make two.
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("0.5"), 2);
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("1000"), 4);
    // Drops the two closing zeros of the fraction and counts 12.5.
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("12.500"), 3);
    // The comma groups digits and is not counted.
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("1,234"), 4);
    // The exponent is applied before counting: 1.5e3 is 1500, with four digits.
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("1.5e3"), 4);
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("2.5e-2"), 4);  // 0.025
    // Rounded to 28 places, half away from zero.
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("0." + std::string(27, '9') + "95"), 1);
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("1e29"), -1);  // beyond a 96-bit mantissa
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount(""), -1);
    EXPECT_EQ(ParameterValueRules::DecimalDigitCount("1.2.3"), -1);
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
