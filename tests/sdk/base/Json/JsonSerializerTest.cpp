/*
 * Decodes JSON text into JsonValue and encodes it back, mostly from tables of cases passed to
 * three helpers: one expects a value, one a refusal, one an exact text. Values compare exactly in
 * kind, so an expected std::int32_t, std::int64_t or float also fixes the number type the reader
 * has to choose. Reading and writing are not exact mirrors: the reader accepts loose text, and a
 * written number may come back rounded or in another kind. The later tests cover the nesting bound
 * and the form of JsonEncode that appends to a buffer.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/base/Json/JsonSerializer.h"

namespace ZRCore::Utils {

// Failure messages show values as the writer's text (internal linkage: one copy per test file).
[[maybe_unused]] static void PrintTo(const JsonValue& value, std::ostream* os) {
    *os << JsonSerializer::JsonEncode(value).value_or("<too deep>");
}

namespace {

// The C++ type of the expected number matters: 1 stands for an int32 value and 1.0f for a float,
// and the two are unequal.
struct ReadCase {
    std::string text;
    JsonValue expected;
};

struct WriteCase {
    JsonValue value;
    std::string expected;
};

void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const auto& c : cases) {
        // Starts at the opposite of the wanted result, so a decoder that leaves the flag untouched
        // fails the check.
        bool success = false;
        const JsonValue value = JsonSerializer::JsonDecode(c.text, success);
        EXPECT_TRUE(success) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

void ExpectFails(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        // A refusal must both return null and clear the flag. Null alone proves nothing, because
        // the text null decodes to it successfully.
        bool success = true;
        EXPECT_TRUE(JsonSerializer::JsonDecode(text, success).IsNull()) << text;
        EXPECT_FALSE(success) << text;
    }
}

void ExpectWrites(const std::vector<WriteCase>& cases, bool pretty = false) {
    // JsonEncode returns an optional, and an empty one equals no string, so a value refused for
    // its depth fails here as well.
    for (const auto& c : cases) EXPECT_EQ(JsonSerializer::JsonEncode(c.value, pretty), c.expected) << c.expected;
}

// Repeats the opening and closing text depth times around one inner text: Nested("[", "", "]", 2)
// gives [[]].
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Builds from the inside out. The empty innermost array counts as the first level, hence the loop
// from 1: NestedArrays(3) is [[[]]], the value of Nested("[", "", "]", 3).
JsonValue NestedArrays(int depth) {
    JsonValue value = JsonArray();
    for (int i = 1; i < depth; ++i) {
        JsonArray outer;
        // Moving hands the finished nest to its new parent, where a copy would duplicate the whole
        // nest at each level. The next statement refills the moved-from value.
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// Leading zeros count towards the length: 0000000042 has ten digits and reads as an int32, while
// -00000000001 has eleven and reads as an int64 although its value is only -1. A ten-digit number
// whose magnitude exceeds 2147483647 also becomes an int64, which is why -2147483648 does so even
// though an int32 could hold it.
TEST(JsonSerializerTest, IntegersAreTypedByTheLengthOfTheirText) {
    ExpectReads({
        {"123456789", std::int32_t{123456789}},
        {"-12345678", std::int32_t{-12345678}},
        {"1234567890", std::int32_t{1234567890}},
        {"2147483647", std::int32_t{2147483647}},
        {"-2147483647", std::int32_t{-2147483647}},
        {"0000000042", std::int32_t{42}},
        {"2147483648", std::int64_t{2147483648}},
        {"-2147483648", std::int64_t{-2147483648}},
        {"12345678901", std::int64_t{12345678901}},
        {"000000000001", std::int64_t{1}},
        {"-00000000001", std::int64_t{-1}},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    });
    // One past the int64 maximum is refused, not turned into a float. A sign alone, doubled, or
    // after the digits of an integer is refused too.
    ExpectFails({"9223372036854775808", "-", "--1", "1-2", "5+"});
}

// A point or an exponent makes a float even of a whole number, so 1e5 is 100000.0f and not an
// int32. A minus may also follow the number, as in 0.5-. Magnitudes outside the range of float are
// no failure: 1.0e39 exceeds the largest float, about 3.4e38, and becomes infinity, while 1.0e-50
// becomes zero.
TEST(JsonSerializerTest, PointsAndExponentsMakeFloats) {
    ExpectReads({
        {"1.0", 1.0f},
        {"-0.5", -0.5f},
        {"0.5-", -0.5f},
        {"1.5e3", 1500.0f},
        {"2.5E-1", 0.25f},
        {"1.", 1.0f},
        {"-.5", -0.5f},
        {"0.100000001490116", 0.1f},
        // The writer's scientific form has no point when its mantissa is one digit.
        {"1E-05", 1e-5f},
        {"1E+16", 1e16f},
        {"1e5", 100000.0f},
        {"1.0e39", std::numeric_limits<float>::infinity()},
        {"-1.0e39", -std::numeric_limits<float>::infinity()},
        {"1.0e-50", 0.0f},
        {"0.0e99999999999999999999", 0.0f},
    });
    // Refused are a second point or exponent, an exponent without digits, a minus at both ends or
    // before the exponent, and a number without digits. A leading point needs the minus before it:
    // -.5 reads, .5 does not.
    ExpectFails({"1.2.3", "1.5e", "1.5e+", "-1.5-", "1.5-e3", "-.", ".5", "1e5e5"});
}

// Commas may be missing, doubled, leading or trailing. A literal is matched by its own letters
// alone, so nullx reads as null, and whatever follows the first complete value is ignored.
TEST(JsonSerializerTest, ReadsLeniently) {
    ExpectReads({
        {"[,1,,2,]", JsonArray{1, 2}},
        {"[1 2]", JsonArray{1, 2}},
        {R"({,"a":1,,"b":2,})", JsonObject{{"a", 1}, {"b", 2}}},
        {R"({"a":1 "b":2})", JsonObject{{"a", 1}, {"b", 2}}},
        {R"({"a":1, "a":"x"})", JsonObject{{"a", "x"}}},
        // Whatever stands where a member name's opening quote belongs is taken as that quote.
        {R"({[x":1})", JsonObject{{"x", 1}}},
        {" \t\r\n[true, false, null]", JsonArray{true, false, nullptr}},
        {"true false", true},
        {"nullx", nullptr},
        {"[1] trailing text", JsonArray{1}},
        {"\"raw\tcontrol\x01\"", "raw\tcontrol\x01"},
    });
    // Leniency stops at a missing colon or value, an unclosed container, a cut-off literal, and a
    // first character that starts no value. A form feed does not count as blank space. In {1:2}
    // the 1 is taken as the name's opening quote, and the closing quote never comes.
    ExpectFails(
        {"", " \t\r\n", "\f1", "{", "[1", R"({"a" 1})", R"({"a":})", "[}", "tru", "nul", "{1:2}", "+1", ".5", "x"});
}

// Large containers around and inside others, at the front, the middle and the back, and a large
// object whose keys repeat: each reads as the same value built by hand.
TEST(JsonSerializerTest, ReadsLargeContainersAmongOthers) {
    constexpr int count = 5000;
    JsonArray numbers;
    std::string numbersText = "[";
    JsonObject members;
    std::string membersText = "{";
    for (int i = 0; i < count; ++i) {
        numbers.emplace_back(i);
        // The comma after the last element stays in the text, since the reader skips trailing
        // commas.
        numbersText += std::to_string(i) + ",";
        // Every tenth member repeats an earlier key, which keeps its place and takes the new value.
        const std::string key = "key" + std::to_string(i % 10 == 9 ? i / 10 : i);
        // Set follows the same sequence as the text. For example, i = 19 sets key1 again, so key1
        // must read as 19 while keeping its early place.
        members.Set(key, i);
        membersText += "\"" + key + "\":" + std::to_string(i) + ",";
    }
    numbersText += "]";
    membersText += "}";
    ExpectReads({
        {numbersText, numbers},
        {"[" + numbersText + ", 1]", JsonArray{numbers, 1}},
        {"[1, " + numbersText + ", " + numbersText + "]", JsonArray{1, numbers, numbers}},
        {membersText, members},
        {R"({"first":)" + membersText + R"(, "then":)" + numbersText + "}",
         JsonObject{{"first", members}, {"then", numbers}}},
    });
    const JsonValue read = JsonSerializer::JsonDecode(membersText);
    // Equality ignores member order, so the comparisons above would miss a wrong order. The
    // compact text lists members in their stored order and shows it.
    EXPECT_EQ(JsonSerializer::JsonEncode(read), JsonSerializer::JsonEncode(members));
}

// An unknown escape vanishes together with its letter: a\xb reads as ab. The halves of a surrogate
// pair join into one character: d83d and de00 give 0x10000 + 0x3d * 0x400 + 0x200 = 0x1F600.
TEST(JsonSerializerTest, ReadsEscapesAndSurrogatePairs) {
    ExpectReads({
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("a\xb")", "ab"},
        {R"("\u00e9\u00C9")", "\u00e9\u00c9"},
        {R"("\ud83d\ude00")", "\U0001F600"},
        // The two characters between the halves of a pair are skipped unread.
        {R"("\ud83d##de00")", "\U0001F600"},
    });
    ExpectFails({R"("abc)", R"("ab\)", R"("\ud83d")", R"("\ude00")", R"("\ud83d\u0041")", R"("\u12")", R"("\u12g4")"});
}

// No text at all counts as success, unlike an empty string, which is refused. The flag is false
// before each call, so these checks show that the decoder itself sets it to true.
TEST(JsonSerializerTest, AbsentTextIsNoFailureAndSuccessStartsTrue) {
    bool success = false;
    EXPECT_TRUE(JsonSerializer::JsonDecode(std::nullopt, success).IsNull());
    EXPECT_TRUE(success);
    success = false;
    EXPECT_TRUE(JsonSerializer::JsonDecode("null", success).IsNull());
    EXPECT_TRUE(success);
    // Without the flag, null is the only sign of failure, and a caller cannot tell it from the
    // text null.
    EXPECT_TRUE(JsonSerializer::JsonDecode("[1, x]").IsNull());
}

TEST(JsonSerializerTest, WritesNumbersWithFifteenSignificantDigits) {
    ExpectWrites({
        {3, "3"},
        {2.5, "2.5"},
        {-0.5f, "-0.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {0.1f, "0.100000001490116"},
        {1e16, "1E+16"},
        {1e100, "1E+100"},
        {std::int32_t{-2147483647 - 1}, "-2147483648"},
        {std::int64_t{999999999999999}, "999999999999999"},
        {std::int64_t{1000000000000000}, "1E+15"},
        {std::int64_t{12345678901234567}, "1.23456789012346E+16"},
        {std::numeric_limits<std::uint64_t>::max(), "1.84467440737096E+19"},
    });
}

// A non-finite number has no JSON form; the text written around it must still read back whole.
TEST(JsonSerializerTest, ANonFiniteNumberIsWrittenAsNullAndTheTextReadsBackWhole) {
    const JsonObject written{{"nan", std::numeric_limits<double>::quiet_NaN()},
                             {"inf", std::numeric_limits<float>::infinity()},
                             {"list", JsonArray{-std::numeric_limits<double>::infinity(), 1}},
                             {"kept", "value"}};
    const auto text = JsonSerializer::JsonEncode(written);
    // Must be fatal: the next statement dereferences the optional.
    ASSERT_TRUE(text);
    ExpectReads({{*text, JsonObject{{"nan", nullptr}, {"inf", nullptr}, {"list", JsonArray{nullptr, 1}},
                                    {"kept", "value"}}}});
}

TEST(JsonSerializerTest, WritesEscapesAsUtf16Units) {
    const std::string text = std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f") + "\u00e9\U0001F600" + "\xff" + "\xc3";
    ExpectWrites({
        {text, R"("q\"b\\s/\b\f\n\r\t\u0001\u001f\u007f\u00e9\ud83d\ude00\ufffd\ufffd")"},
        {JsonObject{{"name", "\u00e9"}}, R"({"name":"\u00e9"})"},
    });
}

// Long texts are scanned eight bytes at a time: a character to escape is found wherever it stands
// in a word, and the characters at the edges of the plain range stay as they are.
TEST(JsonSerializerTest, EscapesACharacterAtAnyPlaceOfALongText) {
    struct Special {
        std::string character;
        std::string written;
    };
    // The zero character needs the counted constructor, because a string made from the literal
    // "\0" would be empty. The blank and the tilde are the two edges of the plain range.
    const Special specials[] = {{"\"", "\\\""}, {"\\", "\\\\"}, {"\n", "\\n"}, {"\x1f", "\\u001f"},
                                {std::string(1, '\0'), "\\u0000"}, {"\x7f", "\\u007f"}, {"\u00e9", "\\u00e9"},
                                {"\xff", "\\ufffd"}, {" ", " "}, {"~", "~"}};
    for (const Special& special : specials) {
        // The filler is always 17 characters, two words of eight and one more, so the special
        // character visits each place in both words and in the remainder.
        for (std::size_t at = 0; at <= 17; ++at) {
            const std::string before(at, 'a');
            const std::string after(17 - at, 'b');
            EXPECT_EQ(JsonSerializer::JsonEncode(before + special.character + after),
                      '"' + before + special.written + after + '"')
                << "at " << at << ": " << special.written;
        }
    }
}

TEST(JsonSerializerTest, WritesCompactWithMembersInOrderAndBlanksAfterCommas) {
    ExpectWrites({
        {JsonObject{{"b", 1}, {"a", JsonArray{1, "x", JsonObject{{"k", true}}}}},
         R"({"b":1, "a":[1, "x", {"k":true}]})"},
        {JsonObject(), "{}"},
        {JsonArray(), "[]"},
        {nullptr, "null"},
    });
}

// Only an object reached through objects alone is laid out on lines, sorted by key and indented by
// three blanks a level. An array switches to the compact form for everything inside it, so y stays
// before x there. An empty object still gets a blank line between its braces.
TEST(JsonSerializerTest, WritesPrettyObjectsSortedAndIndentedButArraysCompact) {
    ExpectWrites(
        {
            {JsonObject{{"b", 1}, {"a", JsonArray{1, JsonObject{{"y", 1}, {"x", 2}}}}},
             "{\n   \"a\": [1, {\"y\":1, \"x\":2}],\n   \"b\": 1\n}"},
            {JsonObject{{"outer", JsonObject{{"inner", 1}, {"empty", JsonObject()}}}},
             "{\n   \"outer\": {\n      \"empty\": {\n\n      },\n      \"inner\": 1\n   }\n}"},
            {JsonObject(), "{\n\n}"},
            {JsonArray{JsonObject{{"b", 1}, {"a", 2}}}, R"([{"b":1, "a":2}])"},
        },
        true);
}

// The values are chosen to survive exactly: the long has 14 digits, within the fifteen written,
// and 0.25f has a short exact decimal. The sorted pretty text still compares equal because member
// order does not count.
TEST(JsonSerializerTest, EveryKindRoundTripsInBothLayouts) {
    const JsonValue value = JsonObject{
        {"null", nullptr},
        {"flags", JsonArray{true, false}},
        {"int", std::int32_t{-7}},
        {"long", std::int64_t{12345678901234}},
        {"float", 0.25f},
        {"text", "tab\t quote\" \u00e9 \U0001F600"},
        {"nested", JsonObject{{"list", JsonArray{JsonArray{}, JsonObject{{"k", "v"}}}}}},
    };
    for (const bool pretty : {false, true}) {
        const auto text = JsonSerializer::JsonEncode(value, pretty);
        ASSERT_TRUE(text.has_value());
        bool success = false;
        EXPECT_EQ(JsonSerializer::JsonDecode(*text, success), value) << *text;
        EXPECT_TRUE(success);
    }
}

// Readable does not mean unchanged: numbers with a point or an exponent come back as float, so
// 1e300 becomes infinity, and 2.0f is written as 2 and returns as an int32.
TEST(JsonSerializerTest, EveryNumberWrittenReadsBack) {
    const JsonValue numbers = JsonArray{0.00001, 1e16, std::int64_t{12345678901234567}, 1e300, 2.0f};
    bool success = false;
    const JsonValue read = JsonSerializer::JsonDecode(JsonSerializer::JsonEncode(numbers).value(), success);
    ASSERT_TRUE(success);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(read, (JsonArray{1e-5f, 1e16f, 1.23456789012346e16f, std::numeric_limits<float>::infinity(), 2}));
}

// The bound is inclusive and counts containers only: the 1 inside the innermost object adds no
// level.
TEST(JsonSerializerTest, RefusesNestingDeeperThanTheBound) {
    constexpr int bound = JsonSerializer::MAX_DEPTH;
    ExpectReads({
        {Nested("[", "", "]", bound), NestedArrays(bound)},
    });
    bool success = false;
    EXPECT_TRUE(JsonSerializer::JsonDecode(Nested(R"({"a":)", "1", "}", bound), success).Is<JsonObject>());
    EXPECT_TRUE(success);
    // A million open brackets must end as an ordinary refusal. Recursion without a bound could
    // exhaust the stack on such text.
    ExpectFails(
        {Nested("[", "", "]", bound + 1), Nested(R"({"a":)", "1", "}", bound + 1), std::string(1'000'000, '[')});

    EXPECT_TRUE(JsonSerializer::JsonEncode(NestedArrays(bound)).has_value());
    EXPECT_FALSE(JsonSerializer::JsonEncode(NestedArrays(bound + 1)).has_value());
    // The object adds one level around a nest already at the bound, so this is bound + 1 in the
    // pretty layout.
    EXPECT_FALSE(JsonSerializer::JsonEncode(JsonObject{{"a", NestedArrays(bound)}}, true).has_value());
}

// The appending form writes, after whatever the buffer holds, exactly the text of the returning
// form; an object passed as it stands writes as its boxed copy does.
TEST(JsonSerializerTest, AppendingWritesTheSameTextAfterTheBuffer) {
    const std::vector<JsonValue> values = {
        nullptr,
        std::int64_t{-12345678901234},
        2.5,
        "tab\t \u00e9 \U0001F600 \xff",
        JsonArray{1, JsonObject{{"k", true}}},
        JsonObject(),
        JsonObject{{"b", 1}, {"a", JsonArray{1, "x", JsonObject{{"y", 1}, {"x", 2}}}}, {"f", 0.1f}},
    };
    for (const bool pretty : {false, true}) {
        for (const JsonValue& value : values) {
            const std::string expected = "prefix " + JsonSerializer::JsonEncode(value, pretty).value();
            std::string boxed = "prefix ";
            ASSERT_TRUE(JsonSerializer::JsonEncode(value, boxed, pretty));
            EXPECT_EQ(boxed, expected);
            // As gives null for the other kinds, so only the objects in the list also go through
            // the overload that takes a JsonObject directly.
            if (const JsonObject* object = value.As<JsonObject>()) {
                std::string inPlace = "prefix ";
                ASSERT_TRUE(JsonSerializer::JsonEncode(*object, inPlace, pretty));
                EXPECT_EQ(inPlace, expected);
            }
        }
    }
}

// A value refused part-way through leaves the buffer as it was, so one bad value cannot corrupt
// the others sharing it.
TEST(JsonSerializerTest, AppendingARefusedValueLeavesTheBufferAsItWas) {
    // The object itself takes one level, which puts the arrays one past the bound. In the compact
    // layout the member named first is written before the refusal, so there is text to take back.
    const JsonObject tooDeep{{"first", 1}, {"deep", NestedArrays(JsonSerializer::MAX_DEPTH)}};
    for (const bool pretty : {false, true}) {
        // Both overloads share this buffer, so a remnant left by either shows in the final check.
        std::string buffer = "kept";
        EXPECT_FALSE(JsonSerializer::JsonEncode(tooDeep, buffer, pretty));
        EXPECT_FALSE(JsonSerializer::JsonEncode(JsonValue(tooDeep), buffer, pretty));
        EXPECT_EQ(buffer, "kept");
    }
}

}  // namespace
}  // namespace ZRCore::Utils
