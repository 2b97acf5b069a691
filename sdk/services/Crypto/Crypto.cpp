/*
 * Signs a text in one libcrypto call, once AsciiText has converted both the key and the data; a
 * failure is thrown, so no caller gets an empty signature.
 */
#include "sdk/services/Crypto/Crypto.h"

#include <array>

#include <openssl/evp.h>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/AsciiText.h"
#include "sdk/base/Encoding/Base64.h"

namespace ZRCore::Utils {

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    const std::string key = AsciiText::FromUtf8(authCreationKey);
    const std::string data = AsciiText::FromUtf8(requestData);
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    std::size_t length = 0;
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(),
                  reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac.data(), mac.size(),
                  &length) == nullptr)
        throw InvalidOperationException("HMAC-SHA256 failed in libcrypto");
    // Only the bytes written are encoded: SHA-256 gives 32, hence 44 Base64 characters, though the
    // buffer holds EVP_MAX_MD_SIZE.
    return Base64::Encode(std::span(mac.data(), length));
}

}  // namespace ZRCore::Utils
