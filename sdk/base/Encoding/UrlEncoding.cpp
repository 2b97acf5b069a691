/*
 * Percent-encodes a text byte by byte, so a character of several UTF-8 bytes becomes several
 * escapes: the bytes C3 A9 give "%C3%A9".
 */
#include "sdk/base/Encoding/UrlEncoding.h"

namespace ZRCore::Utils {
namespace {

[[nodiscard]] constexpr bool IsUnreserved(unsigned char byte) noexcept {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string UrlEncoding::Escape(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // Where char is signed, a byte above 0x7F would be negative and its shifted value no valid
        // index into HEX.
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte)) {
            escaped += character;
            continue;
        }
        escaped += '%';
        escaped += HEX[byte >> 4];
        escaped += HEX[byte & 0xF];
    }
    return escaped;
}

}  // namespace ZRCore::Utils
