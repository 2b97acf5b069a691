#pragma once
// One gzip member (RFC 1952) from bytes and back, the byte-level form under Compression's Base64
// texts and the file of unsent requests. Safe from any thread: each thread keeps its own
// compressor between calls.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace ZRCore::Utils {

class Gzip {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct Inflated {
        Bytes bytes;
        bool ended = false;        // the member's end was reached (its check value verified)
        std::size_t consumed = 0;  // input bytes used, trailer included
    };

    [[nodiscard]] static Bytes Compress(std::span<const std::uint8_t> bytes);
    // Inflates until the member ends, the input runs out (ended stays false) or `limit` bytes came
    // out. The output grows only with what the stream yields. Throws FormatException for a stream
    // that is not gzip or is damaged.
    [[nodiscard]] static Inflated Decompress(std::span<const std::uint8_t> gzip,
                                             std::size_t limit = std::numeric_limits<std::size_t>::max());
};

}  // namespace ZRCore::Utils
