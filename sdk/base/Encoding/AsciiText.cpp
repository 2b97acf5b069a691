#include "sdk/base/Encoding/AsciiText.h"

#include <cstddef>
#include <cstdint>

namespace ZRCore::Utils {
namespace {

struct SequenceRule {
    std::uint8_t firstLead;
    std::uint8_t lastLead;
    std::size_t length;
    // Allowed range of the second byte, which rules out overlong forms, surrogates and values
    // above U+10FFFF.
    std::uint8_t secondMin;
    std::uint8_t secondMax;
};

// Well-formed UTF-8 sequences of more than one byte (Unicode table 3-7).
constexpr SequenceRule SEQUENCE_RULES[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

[[nodiscard]] constexpr bool IsContinuation(std::uint8_t byte) noexcept { return (byte & 0xC0) == 0x80; }

// Bytes taken by the character at the start of the text: its whole sequence when well formed,
// else the one byte.
[[nodiscard]] std::size_t CharacterLength(std::string_view text) noexcept {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    for (const SequenceRule& rule : SEQUENCE_RULES) {
        if (lead < rule.firstLead || lead > rule.lastLead) continue;
        if (text.size() < rule.length) return 1;
        const auto second = static_cast<std::uint8_t>(text[1]);
        if (second < rule.secondMin || second > rule.secondMax) return 1;
        for (std::size_t i = 2; i < rule.length; ++i)
            if (!IsContinuation(static_cast<std::uint8_t>(text[i]))) return 1;
        return rule.length;
    }
    return 1;
}

}  // namespace

std::string AsciiText::FromUtf8(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    while (!text.empty()) {
        if (static_cast<std::uint8_t>(text[0]) < 0x80) {
            ascii += text[0];
            text.remove_prefix(1);
        } else {
            ascii += '?';
            text.remove_prefix(CharacterLength(text));
        }
    }
    return ascii;
}

}  // namespace ZRCore::Utils
