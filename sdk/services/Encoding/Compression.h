#pragma once
// Texts stored compressed (save buckets, the file of unsent requests): one gzip member
// (RFC 1952) of the UTF-8 bytes, carried as standard Base64. Stateless; safe from any thread.

#include <string>
#include <string_view>

namespace ZRCore::Utils {

class Compression {
public:
    [[nodiscard]] static std::string CompressStringGZip(std::string_view text);
    // Drops a leading UTF-8 byte-order mark. Throws FormatException when the text is not
    // Base64, or its bytes are not one complete gzip member (bad header, corrupt or truncated
    // data, failed check value, bytes after the member).
    [[nodiscard]] static std::string DecompressStringGZip(std::string_view compressed);
};

}  // namespace ZRCore::Utils
