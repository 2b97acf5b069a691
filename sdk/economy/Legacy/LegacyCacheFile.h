#pragma once
// The bytes of a legacy cache file, in its plain form (the object stream itself) or its
// compressed form (a 32-bit little-endian length L, then one gzip member whose content is the L
// bytes of the stream). Both are bounded: a stream may be at most MAX_STREAM_BYTES, and a
// compressed file must inflate to exactly its stated length, with nothing after the member. Every
// fault throws (IOException for a file that cannot be read, FormatException for bad content) with
// a message that says which.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ZRVorna {

class LegacyCacheFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The largest stream an old version wrote is a few hundred KiB.
    static constexpr std::size_t MAX_STREAM_BYTES = std::size_t{4} << 20;
    // gzip of content that does not compress is a little longer than the content.
    static constexpr std::size_t MAX_COMPRESSED_FILE_BYTES = MAX_STREAM_BYTES + (std::size_t{64} << 10);

    [[nodiscard]] static Bytes ReadPlain(const std::filesystem::path& file);
    [[nodiscard]] static Bytes ReadCompressed(const std::filesystem::path& file);

private:
    [[nodiscard]] static Bytes ReadBounded(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace ZRVorna
