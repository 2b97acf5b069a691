#pragma once
// Percent-encoding of text for addresses: query strings and "mailto:" links alike. Stateless;
// safe from any thread.

#include <string>
#include <string_view>

namespace ZRCore::Utils {

class UrlEncoding {
public:
    // Every byte but the unreserved characters of RFC 3986 (letters, digits, "-._~") as "%" and two
    // upper-case hex digits; a space is "%20", never "+".
    [[nodiscard]] static std::string Escape(std::string_view text);
};

}  // namespace ZRCore::Utils
