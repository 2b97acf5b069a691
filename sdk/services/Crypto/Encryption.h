#pragma once
// MD5 digests of texts, for ids and checks (not for secrecy). Stateless; safe from any thread.

#include <string>
#include <string_view>

namespace ZRCore::Utils {

class Encryption {
public:
    // The MD5 digest of the text's ASCII bytes (see AsciiText) as 32 upper-case hexadecimal
    // digits.
    [[nodiscard]] static std::string CalculateMD5Hash(std::string_view input);
};

}  // namespace ZRCore::Utils
