#pragma once
// Texts stored compressed (save buckets, the file of unsent requests): one gzip member
// (RFC 1952) of the UTF-8 bytes, carried as standard Base64. Stateless; safe from any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace ZRCore::Utils {

class Compression {
public:
    // The longest text a compressed text may inflate to: a stored bucket is a few KiB, and a
    // damaged or hostile one must not claim hundreds of MiB.
    static constexpr std::size_t MAX_DECOMPRESSED_BYTES = std::size_t{8} << 20;

    [[nodiscard]] static std::string CompressStringGZip(std::string_view text);
    // Drops a leading UTF-8 byte-order mark. Throws FormatException when the text is not
    // Base64, or its bytes are not one complete gzip member (bad header, corrupt or truncated
    // data, failed check value, bytes after the member), or it inflates beyond
    // MAX_DECOMPRESSED_BYTES.
    [[nodiscard]] static std::string DecompressStringGZip(std::string_view compressed);
};

}  // namespace ZRCore::Utils
