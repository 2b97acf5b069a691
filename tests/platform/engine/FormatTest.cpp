#include "platform/engine/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace {

using ZRCore::Format;
using ZRCore::FormatException;
using ZRCore::ToString;

// A rendered text next to the one the runtime's rules give, worked out by hand.
struct Case {
    std::string what;
    std::string actual;
    std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

struct Plate {
    [[nodiscard]] std::string ToString() const { return "ZR-" + std::to_string(number); }
    int number;
};

struct Speed {
    int kmh;
};
std::ostream& operator<<(std::ostream& out, const Speed& speed) { return out << speed.kmh << " km/h"; }

TEST(FormatTest, PlaceholdersAlignmentAndEscapes) {
    ExpectAll({
        {"out of order, repeated", Format("{1} {0} {1}", "a", "b"), "b a b"},
        {"right and left alignment", Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]"},
        {"alignment with specifier", Format("[{0,8:F1}]", 3.14159), "[     3.1]"},
        {"left alignment with specifier", Format("[{0,-6:N0}]", 1234), "[1,234 ]"},
        {"spaces around alignment", Format("[{0 , 4 }]", 1), "[   1]"},
        {"alignment narrower than text", Format("[{0,2}]", "hello"), "[hello]"},
        {"alignment counts characters", Format("[{0,3}]", "é"), "[  é]"},
        {"escaped braces around an item", Format("{{{0}}}", 7), "{7}"},
        {"escapes without arguments", Format("{{}} {{0}}"), "{} {0}"},
        {"plain text", Format("no items"), "no items"},
        {"empty text", Format(""), ""},
    });
}

TEST(FormatTest, RendersEachKindOfArgument) {
    const std::string owned = "owned";
    const std::string_view view = "view";
    const char* null = nullptr;
    ExpectAll({
        {"bools", Format("{0} {1}", true, false), "True False"},
        {"char", Format("{0}", 'x'), "x"},
        {"texts", Format("{0} {1} {2}", owned, view, "literal"), "owned view literal"},
        {"null text", Format("[{0}]", null), "[]"},
        {"ToString member", Format("{0}", Plate{7}), "ZR-7"},
        {"operator<<", Format("{0}", Speed{88}), "88 km/h"},
        {"specifier ignored by text", Format("{0:N2}", "abc"), "abc"},
        {"specifier ignored by bool", Format("{0:0.0}", true), "True"},
        {"small integer types are numbers", Format("{0} {1}", static_cast<signed char>(-5), std::uint8_t{200}),
         "-5 200"},
        {"int64 min", ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {"uint64 max", ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
    });
}

TEST(FormatTest, FloatShowsSevenSignificantDigitsAndDoubleFifteen) {
    ExpectAll({
        {"0.1f", ToString(0.1f), "0.1"},
        {"1.23456789f", ToString(1.23456789f), "1.234568"},
        {"1e-5f", ToString(1e-5f), "1E-05"},
        {"0.0001f stays fixed", ToString(0.0001f), "0.0001"},
        {"1e7f", ToString(1e7f), "1E+07"},
        {"1234567f", ToString(1234567.0f), "1234567"},
        {"12345678f", ToString(12345678.0f), "1.234568E+07"},
        {"100f", ToString(100.0f), "100"},
        {"-2.5f", ToString(-2.5f), "-2.5"},
        {"1/3f", ToString(1.0f / 3.0f), "0.3333333"},
        {"negative zero", ToString(-0.0f), "0"},
        {"0.1", ToString(0.1), "0.1"},
        {"0.1 + 0.2", ToString(0.1 + 0.2), "0.3"},
        {"1/3", ToString(1.0 / 3.0), "0.333333333333333"},
        {"2/3 rounds up", ToString(2.0 / 3.0), "0.666666666666667"},
        {"15 digits stay fixed", ToString(123456789012345.0), "123456789012345"},
        {"1e15", ToString(1e15), "1E+15"},
        {"1e-5", ToString(1e-5), "1E-05"},
        {"infinity", ToString(std::numeric_limits<double>::infinity()), "Infinity"},
        {"negative infinity", ToString(-std::numeric_limits<float>::infinity(), "F2"), "-Infinity"},
        {"NaN", ToString(std::nan(""), "N0"), "NaN"},
    });
}

TEST(FormatTest, GroupedAndFixedSpecifiers) {
    ExpectAll({
        {"N0", ToString(1234567, "N0"), "1,234,567"},
        {"N0 negative", ToString(-1234567, "N0"), "-1,234,567"},
        {"N default decimals", ToString(1234.5, "N"), "1,234.50"},
        {"N2 negative", ToString(-1234.567, "N2"), "-1,234.57"},
        {"N2 carries into a new group", ToString(999.999, "N2"), "1,000.00"},
        {"n1 float", ToString(1234.5f, "n1"), "1,234.5"},
        {"N0 short", ToString(123, "N0"), "123"},
        {"N0 uint64 max", ToString(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615"},
        {"F default decimals on an integer", ToString(3, "F"), "3.00"},
        {"f1 integer", ToString(42, "f1"), "42.0"},
        {"F1", ToString(1234.5678, "F1"), "1234.6"},
        {"F2 float", ToString(0.1f, "F2"), "0.10"},
        {"F0 large", ToString(1e20, "F0"), "100000000000000000000"},
        {"C", ToString(1234.567, "C"), "¤1,234.57"},
        {"C negative", ToString(-1234.567, "C"), "(¤1,234.57)"},
        {"C0 integer", ToString(5, "C0"), "¤5"},
        {"C rounding to zero", ToString(-0.001, "C"), "¤0.00"},
        {"P", ToString(0.125, "P"), "12.50 %"},
        {"P0", ToString(0.5, "P0"), "50 %"},
        {"p1 negative", ToString(-0.1234, "p1"), "-12.3 %"},
        {"P on an integer", ToString(1, "P"), "100.00 %"},
        {"P0 grouped", ToString(12.345, "P0"), "1,235 %"},
    });
}

TEST(FormatTest, RoundsTheExactValueHalvesAwayFromZero) {
    ExpectAll({
        {"1.005 is below the half", ToString(1.005, "F2"), "1.00"},
        {"1.45 is below the half", ToString(1.45, "F1"), "1.4"},
        {"2.5 F0", ToString(2.5, "F0"), "3"},
        {"-2.5 F0", ToString(-2.5, "F0"), "-3"},
        {"0.125 F2", ToString(0.125, "F2"), "0.13"},
        {"-0.125 F2", ToString(-0.125, "F2"), "-0.13"},
        {"0.5 N0", ToString(0.5, "N0"), "1"},
        {"1.5f F0", ToString(1.5f, "F0"), "2"},
        {"2.5 G1", ToString(2.5, "G1"), "3"},
        {"rounds to zero without a sign", ToString(-0.001, "F2"), "0.00"},
        {"rounds to zero without a sign, F0", ToString(-0.4, "F0"), "0"},
        {"rounds to zero without a sign, P0", ToString(-0.001, "P0"), "0 %"},
    });
}

TEST(FormatTest, IntegerOnlySpecifiers) {
    ExpectAll({
        {"D5", ToString(42, "D5"), "00042"},
        {"D5 negative", ToString(-42, "D5"), "-00042"},
        {"D", ToString(7, "D"), "7"},
        {"d2 wider value", ToString(123, "d2"), "123"},
        {"D3 zero", ToString(0, "D3"), "000"},
        {"D int64 min", ToString(std::numeric_limits<std::int64_t>::min(), "D"), "-9223372036854775808"},
        {"X", ToString(255, "X"), "FF"},
        {"x4", ToString(255, "x4"), "00ff"},
        {"X8", ToString(48879, "X8"), "0000BEEF"},
        {"X2 zero", ToString(0, "X2"), "00"},
        {"X of -1 as int", ToString(-1, "X"), "FFFFFFFF"},
        {"X of -1 as int64", ToString(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
        {"X of -2 as int16", ToString(std::int16_t{-2}, "X"), "FFFE"},
        {"x of a byte", ToString(std::uint8_t{200}, "x"), "c8"},
    });
}

TEST(FormatTest, ScientificAndGeneralSpecifiers) {
    ExpectAll({
        {"E", ToString(1234.56, "E"), "1.234560E+003"},
        {"e2", ToString(1234.56, "e2"), "1.23e+003"},
        {"E2 negative, small", ToString(-0.000123, "E2"), "-1.23E-004"},
        {"E zero", ToString(0.0, "E"), "0.000000E+000"},
        {"E2 integer", ToString(12345, "E2"), "1.23E+004"},
        {"E1 carries into the exponent", ToString(9.99, "E1"), "1.0E+001"},
        {"E2 float", ToString(1e7f, "E2"), "1.00E+007"},
        {"E0 three exponent digits", ToString(1e-300, "E0"), "1E-300"},
        {"G3 scientific", ToString(12345.6789, "G3"), "1.23E+04"},
        {"G2 small stays fixed", ToString(0.000123, "G2"), "0.00012"},
        {"G4", ToString(123.456, "G4"), "123.5"},
        {"G3 integer", ToString(1234567, "G3"), "1.23E+06"},
        {"G integer shows every digit", ToString(1234567890, "G"), "1234567890"},
        {"g1 lower exponent", ToString(100, "g1"), "1e+02"},
        {"G17 shows more than the default", ToString(0.1, "G17"), "0.10000000000000001"},
        {"G9 float", ToString(0.1f, "G9"), "0.100000001"},
        {"G0 is the default", ToString(1e-5, "G0"), "1E-05"},
    });
}

TEST(FormatTest, CustomPatterns) {
    ExpectAll({
        {"0.00", ToString(3.14159, "0.00"), "3.14"},
        {"0.00 negative", ToString(-2.5, "0.00"), "-2.50"},
        {"0.00 rounds up above the half", ToString(0.005, "0.00"), "0.01"},
        {"0.00 rounds to zero without a sign", ToString(-0.001, "0.00"), "0.00"},
        {"#,##0", ToString(1234567, "#,##0"), "1,234,567"},
        {"#,##0 short", ToString(12, "#,##0"), "12"},
        {"#,##0 zero", ToString(0, "#,##0"), "0"},
        {"#,##0 negative half", ToString(-1234.5, "#,##0"), "-1,235"},
        {"#,##0.00", ToString(1234567.891, "#,##0.00"), "1,234,567.89"},
        {"00", ToString(5, "00"), "05"},
        {"00 wider value", ToString(123, "00"), "123"},
        {"00 negative", ToString(-3, "00"), "-03"},
        {"#.# below one", ToString(0.5, "#.#"), ".5"},
        {"#.# half", ToString(1.25, "#.#"), "1.3"},
        {"#.# whole", ToString(3, "#.#"), "3"},
        {"#.# zero is empty", ToString(0, "#.#"), ""},
        {"0.# whole", ToString(1.0, "0.#"), "1"},
        {"0.# half", ToString(2.25, "0.#"), "2.3"},
        {"0.# rounds to zero without a sign", ToString(-0.04, "0.#"), "0"},
        {"# single", ToString(7, "#"), "7"},
        {".00 without integer placeholders", ToString(1.5, ".00"), "1.50"},
        {"literal text", ToString(12.34, "0.0 km"), "12.3 km"},
        {"trailing comma divides by 1000", ToString(1234567, "0,"), "1235"},
        {"grouping and division", ToString(1234567890, "#,##0,,"), "1,235"},
    });
}

TEST(FormatTest, BadCompositeTextsThrow) {
    const std::vector<std::string> texts = {
        "{0",   "{",     "}",     "a}b",     "{1}",         "{x}",    "{}",     "{-1}",  "{ 0}",     "{0 x}",
        "{0,}", "{0,-}", "{0:F2", "{0:{1}}", "{0,2000000}", "{0:Z2}", "{0:D2}", "{0:X}", "{0:N100}",
    };
    for (const auto& text : texts) EXPECT_THROW((void)Format(text, 1.5), FormatException) << text;
}

TEST(FormatTest, ErrorMessagesNameTheProblem) {
    const auto messageOf = [](auto&& format) -> std::string {
        try {
            (void)format();
        } catch (const FormatException& e) {
            return e.what();
        }
        return "no exception";
    };
    using testing::HasSubstr;
    EXPECT_THAT(messageOf([] { return Format("total {0", 1); }), HasSubstr("unclosed '{'"));
    EXPECT_THAT(messageOf([] { return Format("a } b", 1); }), HasSubstr("lone '}'"));
    EXPECT_THAT(messageOf([] { return Format("{0} {2}", 1, 2); }), HasSubstr("argument index 2 with 2 argument(s)"));
    EXPECT_THAT(messageOf([] { return Format("{0:D2}", 1.5); }), HasSubstr("valid only for integers"));
    EXPECT_THAT(messageOf([] { return ToString(1, "Q"); }), HasSubstr("Unknown format specifier 'Q'"));
}

}  // namespace
