/*
 * Hashes the AsciiText form of a text with libcrypto's MD5 and throws if the library reports
 * failure.
 */
#include "sdk/services/Crypto/Encryption.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/AsciiText.h"

namespace ZRCore::Utils {

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    const std::string ascii = AsciiText::FromUtf8(input);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw InvalidOperationException("MD5 digest failed in libcrypto");
    // Two digits per byte keep leading zeros: 0x0A becomes "0A", so 16 bytes give 32 digits.
    return fmt::format("{:02X}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

}  // namespace ZRCore::Utils
