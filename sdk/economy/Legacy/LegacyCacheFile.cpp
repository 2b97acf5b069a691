/*
 * Loads a cache file whole and returns the bytes of its object stream, checking sizes against
 * fixed limits before the content is used. Both public readers go through ReadBounded, which
 * measures the file first. The compressed reader then splits off the length prefix, inflates the
 * rest and compares the result with that length, so callers get the same kind of bytes from either
 * form. Nothing is kept between calls.
 */
#include "sdk/economy/Legacy/LegacyCacheFile.h"

#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/os/Files.h"
#include "sdk/base/Encoding/Gzip.h"

namespace ZRVorna {
namespace {

constexpr std::size_t LENGTH_BYTES = 4;

}  // namespace

LegacyCacheFile::Bytes LegacyCacheFile::ReadPlain(const std::filesystem::path& file) {
    return ReadBounded(file, MAX_STREAM_BYTES);
}

LegacyCacheFile::Bytes LegacyCacheFile::ReadCompressed(const std::filesystem::path& file) {
    const Bytes content = ReadBounded(file, MAX_COMPRESSED_FILE_BYTES);
    if (content.size() < LENGTH_BYTES) throw ZRCore::FormatException("the file is too short to state a length");
    // Each byte is widened to unsigned 32 bits before its shift, so a high top byte cannot
    // overflow a signed int. The bytes 00 01 00 00 give 256.
    const auto length = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(content[0]) | static_cast<std::uint32_t>(content[1]) << 8 |
        static_cast<std::uint32_t>(content[2]) << 16 | static_cast<std::uint32_t>(content[3]) << 24);
    if (length < 0 || static_cast<std::size_t>(length) > MAX_STREAM_BYTES)
        throw ZRCore::FormatException("the stated length " + std::to_string(length) + " is out of bounds");
    const auto expected = static_cast<std::size_t>(length);
    const std::span<const std::uint8_t> member = std::span(content).subspan(LENGTH_BYTES);
    // One byte over the stated length is enough to tell a longer stream.
    ZRCore::Utils::Gzip::Inflated inflated = ZRCore::Utils::Gzip::Decompress(member, expected + 1);
    // This test comes first because output cut off at the limit may also leave the stream unended,
    // which would then be reported as truncated.
    if (inflated.bytes.size() > expected)
        throw ZRCore::FormatException("the stream is longer than the stated " + std::to_string(expected) + " bytes");
    if (!inflated.ended) throw ZRCore::FormatException("the compressed stream is truncated");
    if (inflated.bytes.size() < expected)
        throw ZRCore::FormatException("the stream is shorter than the stated " + std::to_string(expected) + " bytes");
    // The prefix is not part of member, so consumed is compared with the size after those four
    // bytes.
    if (inflated.consumed != member.size()) throw ZRCore::FormatException("bytes follow the compressed stream");
    return std::move(inflated.bytes);
}

LegacyCacheFile::Bytes LegacyCacheFile::ReadBounded(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    // The error_code overload reports failure through error, so it can be rethrown as an
    // IOException.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw ZRCore::IOException("cannot read '" + file.filename().string() + "': " + error.message());
    // Tested before the read, so a file found too large is not loaded.
    if (size > maxBytes)
        throw ZRCore::FormatException("'" + file.filename().string() + "' is " + std::to_string(size) + " bytes long");
    std::optional<Bytes> bytes = platform::Files::ReadAllBytes(file);
    if (!bytes) throw ZRCore::IOException("cannot read '" + file.filename().string() + "'");
    return std::move(*bytes);
}

}  // namespace ZRVorna
