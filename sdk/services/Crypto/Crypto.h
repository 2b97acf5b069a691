#pragma once
// Request signatures: HMAC-SHA256 (RFC 2104) in Base64. Stateless; safe from any thread.

#include <string>
#include <string_view>

namespace ZRCore::Utils {

class Crypto {
public:
    // The standard Base64 text of HMAC-SHA256 keyed with the ASCII bytes of authCreationKey
    // over the ASCII bytes of requestData (see AsciiText).
    [[nodiscard]] static std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);
};

}  // namespace ZRCore::Utils
