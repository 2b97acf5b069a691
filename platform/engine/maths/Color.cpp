/*
 * Converts colours between float channels, byte channels and HTML text. Text is parsed to Color32
 * first, by hexadecimal digits after a '#' or else by a name from a fixed table, and then widened
 * to floats. Writing text goes the other way through Color32, so clamping and rounding happen in
 * one place, ToByte. Blending and comparison work directly on the floats.
 */
#include "platform/engine/maths/Color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/maths/Mathf.h"

namespace engine {
namespace {

// The clamp comes before the scaling, so the rounded number fits a byte. A channel of 0.5 becomes
// 127.5 and rounds to the even 128.
std::uint8_t ToByte(float channel) noexcept {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

struct NamedColor {
    std::string_view name;
    Color32 bytes;
};

// Names must be in lower case here, because only the searched text is lowered. These are the text
// colours, which can differ from the constants of Color: "green" is (0, 128, 0), while "lime" has
// the full 255.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

// ASCII only: colour text is never localised, and the C library's tolower follows the locale.
constexpr char AsciiLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::optional<Color32> ParseName(std::string_view text) {
    const auto named = std::ranges::find_if(kNamedColors, [text](const NamedColor& entry) {
        // The lengths must agree too, so neither "re" nor "redd" matches "red".
        return std::ranges::equal(entry.name, text, [](char x, char y) { return x == AsciiLower(y); });
    });
    if (named == kNamedColors.end()) return std::nullopt;
    return named->bytes;
}

// Whole text as one hexadecimal number; from_chars takes no sign, prefix or space for unsigned types.
std::optional<unsigned> ParseHexNumber(std::string_view digits) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // from_chars stops quietly at the first character that is no digit, so "1G" would pass as 1
    // without the check on stop.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The digits after '#': one per channel ("F80" is "FF8800") or two; alpha is opaque when absent.
std::optional<Color32> ParseHex(std::string_view digits) {
    const std::size_t width = digits.size() == 3 || digits.size() == 4   ? 1
                              : digits.size() == 6 || digits.size() == 8 ? 2
                                                                         : 0;
    if (width == 0) return std::nullopt;
    // Alpha starts at 255 and is overwritten only when the text has a fourth channel.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const std::optional<unsigned> value = ParseHexNumber(digits.substr(i * width, width));
        if (!value) return std::nullopt;
        // Multiplying by 17 (0x11) repeats a single digit: 8 becomes 136, which is 0x88, and F
        // becomes 255.
        channels[i] = static_cast<std::uint8_t>(width == 1 ? *value * 17 : *value);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

Color::Color(const Color32& bytes) noexcept
    : r(bytes.r / 255.0f), g(bytes.g / 255.0f), b(bytes.b / 255.0f), a(bytes.a / 255.0f) {}

Color32::Color32(const Color& color) noexcept
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

// The weights add up to 1, so white gives about 1. Alpha plays no part.
float Color::grayscale() const noexcept { return 0.299f * r + 0.587f * g + 0.114f * b; }

Color Color::Lerp(const Color& a, const Color& b, float t) noexcept { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Alpha is blended like the other channels, and t outside [0, 1] extrapolates past a or b.
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) noexcept { return a + (b - a) * t; }

bool Color::TryParseHtmlString(std::string_view text, Color& color) {
    // Digits without the '#' are looked up as a name, so "FF0000" is refused.
    const std::optional<Color32> parsed = text.starts_with('#') ? ParseHex(text.substr(1)) : ParseName(text);
    if (!parsed) return false;
    color = Color(*parsed);
    return true;
}

std::string Color::ToHtmlStringRGB(const Color& color) {
    const Color32 bytes(color);
    // Two padded digits per channel keep the length fixed at six: the bytes (255, 235, 4) give
    // "FFEB04".
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

std::string Color::ToHtmlStringRGBA(const Color& color) {
    const Color32 bytes(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

bool operator==(const Color& x, const Color& y) noexcept {
    constexpr float kTolerance = 1e-5f;
    const Color d = x - y;
    // Comparing squares avoids a square root. A NaN channel makes the result false, even against
    // the same colour.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kTolerance * kTolerance;
}

}  // namespace engine
