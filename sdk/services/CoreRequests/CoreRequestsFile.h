#pragma once
// The layout of the request file: N, the byte count of the content, as a signed 32-bit
// little-endian integer, then one gzip member (RFC 1952) of the content. Stateless; safe from any
// thread.

#include <cstdint>
#include <span>
#include <vector>

namespace ZRCore::CoreRequests {

class CoreRequestsFile {
public:
    // The largest content a file may state, so that no file can make the reader allocate at will.
    static constexpr std::int32_t MAX_CONTENT_BYTES = 16 * 1024 * 1024;

    CoreRequestsFile() = delete;

    // Throws ArgumentException for content larger than MAX_CONTENT_BYTES.
    [[nodiscard]] static std::vector<std::uint8_t> Pack(std::span<const std::uint8_t> content);
    // The content, decompressed until it has N bytes or the gzip member ends. Throws IOException
    // when the file is too short to hold N, N is negative or above MAX_CONTENT_BYTES, or the
    // compressed stream is damaged or cut short.
    [[nodiscard]] static std::vector<std::uint8_t> Unpack(std::span<const std::uint8_t> file);
};

}  // namespace ZRCore::CoreRequests
