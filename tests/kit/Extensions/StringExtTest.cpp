// Colour texts both ways, and trimming under the two comparisons.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "kit/Extensions/ColorExt.h"
#include "kit/Extensions/StringExt.h"
#include "tests/support/LogCapture.h"

namespace ZRGameplay {
namespace {
using engine::Color;

TEST(ColorExtTest, HtmlTextHasFourUpperCaseHexPairs) {
    EXPECT_EQ(ColorExt::ToHtml(Color::red()), "#FF0000FF");
    // Channels are clamped to 0..1 before scaling: -1 gives 00 and 2 gives FF. 0.5 * 255 is 127.5,
    // which rounds up to 128, or 80 in hexadecimal.
    EXPECT_EQ(ColorExt::ToHtml({0.5f, -1, 2, 0}), "#8000FF00");
}

struct HtmlCase {
    const char* text;
    Color expected;
    bool logged;
};

// GoogleTest finds this by argument lookup and prints the text for a case; without it, it would
// fall back to dumping the struct's bytes.
void PrintTo(const HtmlCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class ColorFromHtmlTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(ColorFromHtmlTest, ReadsRgbOrRgbaAndOtherwiseAnswersWhite) {
    // Has to exist before the call below in order to catch what the call logs.
    const zrtest::LogCapture log;
    EXPECT_EQ(StringExt::ColorFromHtml(GetParam().text), GetParam().expected);
    EXPECT_EQ(log.Contains("is not hexadecimal"), GetParam().logged);
}

// A missing # or a wrong number of digits gives white silently; only a text of the right shape
// with a digit that is not hexadecimal is logged. In "#ff000080" the last pair is 128, hence an
// alpha of 128 / 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorFromHtmlTest,
    ::testing::Values(HtmlCase{"#00FF00", Color::green(), false}, HtmlCase{"#ff000080", {1, 0, 0, 128 / 255.0f}, false},
                      HtmlCase{"FF0000", Color::white(), false}, HtmlCase{"#F00", Color::white(), false},
                      HtmlCase{"#FF0000FF00", Color::white(), false}, HtmlCase{"#GG0000", Color::white(), true}));

TEST(StringExtTest, TrimmingRemovesOneOccurrenceAtItsEnd) {
    using C = StringExt::Comparison;
    // Only the first of the two prefixes goes.
    EXPECT_EQ(StringExt::TrimStart("prefix_prefix_name", "prefix_", C::Ordinal), "prefix_name");
    EXPECT_EQ(StringExt::TrimStart("Prefix_name", "prefix_", C::Ordinal), "Prefix_name");
    EXPECT_EQ(StringExt::TrimStart("Prefix_name", "prefix_", C::OrdinalIgnoreCase), "name");
    EXPECT_EQ(StringExt::TrimEnd("road.json.json", ".json", C::Ordinal), "road.json");
    EXPECT_EQ(StringExt::TrimEnd("road.JSON", ".json", C::OrdinalIgnoreCase), "road");
    // The text is shorter than the suffix and equals its tail, yet it comes back whole: the
    // complete suffix must match.
    EXPECT_EQ(StringExt::TrimEnd("on", ".json", C::Ordinal), "on");
}

}  // namespace
}  // namespace ZRGameplay
