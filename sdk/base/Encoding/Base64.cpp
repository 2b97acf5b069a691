#include "sdk/base/Encoding/Base64.h"

#include <algorithm>
#include <cstddef>

#include <openssl/evp.h>

namespace ZRCore::Utils {
namespace {

// libcrypto counts in int, so long inputs go through in whole blocks of this many groups.
constexpr std::size_t GROUPS_PER_CHUNK = std::size_t{1} << 20;
constexpr std::size_t BYTES_PER_GROUP = 3;
constexpr std::size_t CHARS_PER_GROUP = 4;

[[nodiscard]] std::size_t PaddingLength(std::string_view text) noexcept {
    const auto last = text.find_last_not_of('=');
    return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text((bytes.size() + BYTES_PER_GROUP - 1) / BYTES_PER_GROUP * CHARS_PER_GROUP, '\0');
    auto* out = reinterpret_cast<unsigned char*>(text.data());
    while (!bytes.empty()) {
        const auto chunk = bytes.first(std::min(bytes.size(), GROUPS_PER_CHUNK * BYTES_PER_GROUP));
        out += EVP_EncodeBlock(out, chunk.data(), static_cast<int>(chunk.size()));
        bytes = bytes.subspan(chunk.size());
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    // libcrypto reads "=" as zero bits wherever it stands and keeps the padding's bytes in its
    // output, so the padding's place is checked, and its bytes dropped, here.
    const std::size_t padding = PaddingLength(text);
    if (text.size() % CHARS_PER_GROUP != 0 || padding > 2) return std::nullopt;
    if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) return std::nullopt;

    std::vector<std::uint8_t> bytes(text.size() / CHARS_PER_GROUP * BYTES_PER_GROUP);
    auto* out = bytes.data();
    while (!text.empty()) {
        const auto chunk = text.substr(0, GROUPS_PER_CHUNK * CHARS_PER_GROUP);
        const int written =
            EVP_DecodeBlock(out, reinterpret_cast<const unsigned char*>(chunk.data()), static_cast<int>(chunk.size()));
        // libcrypto drops blanks around the text before decoding; a shorter answer means there were some.
        if (written != static_cast<int>(chunk.size() / CHARS_PER_GROUP * BYTES_PER_GROUP)) return std::nullopt;
        out += written;
        text.remove_prefix(chunk.size());
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace ZRCore::Utils
