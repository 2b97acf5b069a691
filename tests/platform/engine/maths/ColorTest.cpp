/*
 * Checks colour arithmetic, comparison, blending, and conversion to and from HTML text and 8-bit
 * channels. Channels are floats that may leave 0 to 1 in arithmetic and are clamped only on the
 * way to bytes or text. Nearly all results go through ExpectChannels, with Bytes turning 0 to 255
 * values into the float form to compare against.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/maths/Color.h"

namespace engine {
namespace {

// Compares channel by channel instead of with Color's own ==, which accepts small differences and
// is itself under test here.
void ExpectChannels(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// Alpha defaults to 255, so three-channel cases expect an opaque colour.
Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

TEST(ColorTest, DefaultIsTransparentBlackAndThreeChannelsAreOpaque) {
    ExpectChannels(Color(), {0, 0, 0, 0});
    ExpectChannels(Color(0.1f, 0.2f, 0.3f), {0.1f, 0.2f, 0.3f, 1.0f});
    ExpectChannels(Color::yellow(), Bytes(255, 235, 4));
    ExpectChannels(Color::grey(), {0.5f, 0.5f, 0.5f, 1.0f});
    ExpectChannels(Color::clear(), {0, 0, 0, 0});
}

TEST(ColorTest, ArithmeticIsPerChannel) {
    const Color x(0.5f, 0.25f, 1.0f, 0.5f);
    // Blue becomes 1.0 + 0.25 = 1.25: sums are not clamped, and alpha is added like the other
    // channels.
    ExpectChannels(x + Color(0.25f, 0.25f, 0.25f, 0.25f), {0.75f, 0.5f, 1.25f, 0.75f});
    ExpectChannels(x - Color::white(), {-0.5f, -0.75f, 0.0f, -0.5f});
    ExpectChannels(x * Color(2, 4, 0, 2), {1.0f, 1.0f, 0.0f, 1.0f});
    ExpectChannels(2.0f * x, {1.0f, 0.5f, 2.0f, 1.0f});
    ExpectChannels(x / 2.0f, {0.25f, 0.125f, 0.5f, 0.25f});
}

TEST(ColorTest, EqualityToleratesADistanceBelow1e5) {
    const Color x(0.5f, 0.5f, 0.5f, 1.0f);
    // The distance is 1e-6 here and 1e-4 in the next check, one on each side of the limit.
    EXPECT_TRUE(x == Color(0.500001f, 0.5f, 0.5f, 1.0f));
    EXPECT_FALSE(x == Color(0.5001f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(x != Color::gray() * 0.9f);
}

TEST(ColorTest, LerpClampsAndGrayscaleWeighsTheChannels) {
    ExpectChannels(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1.0f});
    ExpectChannels(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    // At 2 the colour channels overshoot to 2, but alpha stays 1 because both ends are opaque.
    ExpectChannels(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f), {2.0f, 2.0f, 2.0f, 1.0f});
    // 0.299 * 1 + 0.587 * 0.5 + 0.114 * 0.
    EXPECT_FLOAT_EQ(Color(1.0f, 0.5f, 0.0f).grayscale(), 0.5925f);
}

TEST(ColorTest, HtmlTextParsesHexFormsAndNames) {
    // In the short forms each digit is doubled, so the 8 in "#F008" is 0x88 = 136. Hex digits and
    // names are accepted in either case, as "#12aB9F" and "Magenta" show.
    struct Case {
        std::string text;
        Color expected;
    };
    const std::vector<Case> cases{
        {"#FF0000", Bytes(255, 0, 0)},
        {"#f00", Bytes(255, 0, 0)},
        {"#F008", Bytes(255, 0, 0, 136)},
        {"#00ff0080", Bytes(0, 255, 0, 128)},
        {"#12aB9F", Bytes(18, 171, 159)},
        {"red", Bytes(255, 0, 0)},
        {"darkblue", Bytes(0, 0, 160)},
        {"lightblue", Bytes(173, 216, 230)},
        {"orange", Bytes(255, 165, 0)},
        {"brown", Bytes(165, 42, 42)},
        {"grey", Bytes(128, 128, 128)},
        {"silver", Bytes(192, 192, 192)},
        {"olive", Bytes(128, 128, 0)},
        // The name list's yellow is pure, unlike Color::yellow().
        {"yellow", Bytes(255, 255, 0)},
        {"Magenta", Bytes(255, 0, 255)},
    };
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, parsed)) << c.text;
        ExpectChannels(parsed, c.expected);
    }
}

TEST(ColorTest, BadHtmlTextIsRefusedAndLeavesTheColourAlone) {
    // No channel is 0 or 1, so a parser that wrote part of its result before failing would show.
    const Color sentinel(0.1f, 0.2f, 0.3f, 0.4f);
    // Covers wrong digit counts, a missing #, stray spaces, and signs that a general number parser
    // would accept. "gray" is refused although "grey" is a known name.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "gray",
                             "#FF0000 ", " red", "# F0000", "#-1FFFF", "#+FFFFF", "reddish"}) {
        Color color = sentinel;
        EXPECT_FALSE(Color::TryParseHtmlString(text, color)) << '"' << text << '"';
        ExpectChannels(color, sentinel);
    }
}

TEST(ColorTest, HtmlStringsAreUpperCaseHexOfClampedRoundedBytes) {
    // 0.5 * 255 = 127.5 rounds to the even 128.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    // 0.2 * 255 = 51, which is 33 in hex.
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1.0f, 0.0f, 0.0f, 0.2f)), "FF000033");
    // 2.0 and 1.5 are clamped to FF and -1.0 to 00 before the conversion.
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(2.0f, -1.0f, 0.5f, 1.5f)), "FF0080FF");

    // A byte divided by 255 and scaled back must round to the same byte, so parsing and formatting
    // undo each other.
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtmlString("#12AB9F7E", parsed));
    EXPECT_EQ(Color::ToHtmlStringRGBA(parsed), "12AB9F7E");
}

TEST(ColorTest, Color32ConvertsByClampingAndRounding) {
    EXPECT_EQ(Color32(Color(1.0f, 0.5f, 0.0f, 2.0f)), Color32(255, 128, 0, 255));
    // -0.5 clamps to 0, 0.2 gives 51, and 1/255 comes back as exactly 1.
    EXPECT_EQ(Color32(Color(-0.5f, 0.2f, 1.0f / 255.0f, 0.0f)), Color32(0, 51, 1, 0));
    ExpectChannels(Color(Color32(255, 128, 0, 51)), Bytes(255, 128, 0, 51));
}

}  // namespace
}  // namespace engine
