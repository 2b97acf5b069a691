#pragma once
// Standard Base64 (RFC 4648, "+/" alphabet, "=" padding) over libcrypto. Stateless; safe from
// any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZRCore::Utils {

class Base64 {
public:
    [[nodiscard]] static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing when the text is not padded Base64: a length that is not a multiple of 4, a
    // character outside the alphabet (blanks and line breaks included), or "=" other than as
    // the last one or two characters.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace ZRCore::Utils
