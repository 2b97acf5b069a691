/*
 * Parses HTML colour text and trims one prefix or suffix from a string. The parser goes through
 * HexDigit pair by pair, and both trims share Equal, so they follow the same case rule.
 */
#include "kit/Extensions/StringExt.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/engine/Debug.h"

namespace ZRGameplay {
namespace {
// "#" and four pairs.
constexpr std::size_t kHtmlLength = 9;
// Texts up to this long lack the alpha pair.
constexpr std::size_t kLongestWithoutAlpha = 8;

// The value 0 to 15 of a hex digit in either case, or nothing for another character.
std::optional<int> HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return std::nullopt;
}
}  // namespace

engine::Color StringExt::ColorFromHtml(std::string_view hexString) {
    std::string text(hexString);
    // The alpha pair is added before the length check: "#FF8000" grows from 7 to 9 characters and
    // passes, while an 8-character text becomes 10 and gives white without a log.
    if (text.size() <= kLongestWithoutAlpha) text += "FF";
    if (text.size() != kHtmlLength || text.front() != '#') return engine::Color::white();

    float channels[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto high = HexDigit(text[1 + 2 * i]);
        const auto low = HexDigit(text[2 + 2 * i]);
        if (!high || !low) {
            engine::Debug::Log("ColorFromHtml: '" + std::string(hexString) + "' is no colour: '" +
                               text.substr(1 + 2 * i, 2) + "' is not hexadecimal");
            return engine::Color::white();
        }
        // The first digit counts sixteens: "80" is 8 * 16 + 0 = 128, or about 0.502.
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string StringExt::TrimStart(std::string_view s, std::string_view trim, Comparison compare) {
    // The size check keeps substr within s. An empty trim matches and removes nothing; trimming
    // "a" from "aab" leaves "ab".
    if (s.size() >= trim.size() && Equal(s.substr(0, trim.size()), trim, compare))
        return std::string(s.substr(trim.size()));
    return std::string(s);
}

std::string StringExt::TrimEnd(std::string_view s, std::string_view trim, Comparison compare) {
    if (s.size() >= trim.size() && Equal(s.substr(s.size() - trim.size()), trim, compare))
        return std::string(s.substr(0, s.size() - trim.size()));
    return std::string(s);
}

bool StringExt::Equal(std::string_view a, std::string_view b, Comparison compare) noexcept {
    if (compare == Comparison::Ordinal) return a == b;
    // The overload with both ends also compares lengths, and the unsigned char casts keep tolower
    // defined for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace ZRGameplay
