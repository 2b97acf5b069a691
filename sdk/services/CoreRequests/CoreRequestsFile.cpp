#include "sdk/services/CoreRequests/CoreRequestsFile.h"

#include <string>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/Gzip.h"
#include "sdk/services/CoreRequests/LittleEndian.h"

namespace ZRCore::CoreRequests {
namespace {
using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t LENGTH_BYTES = sizeof(std::uint32_t);
}  // namespace

Bytes CoreRequestsFile::Pack(std::span<const std::uint8_t> content) {
    if (content.size() > static_cast<std::size_t>(MAX_CONTENT_BYTES))
        throw ArgumentException("request file: " + std::to_string(content.size()) + " bytes of content, more than " +
                                std::to_string(MAX_CONTENT_BYTES));
    Bytes file;
    LittleEndian::Append(file, static_cast<std::uint32_t>(content.size()));
    const Bytes gzip = Utils::Gzip::Compress(content);
    file.insert(file.end(), gzip.begin(), gzip.end());
    return file;
}

Bytes CoreRequestsFile::Unpack(std::span<const std::uint8_t> file) {
    if (file.size() < LENGTH_BYTES) throw IOException("request file: the file ends before its length");
    const auto length = static_cast<std::int32_t>(LittleEndian::Load<std::uint32_t>(file.first<LENGTH_BYTES>()));
    // The length comes from the file: out of bounds it would make the reader allocate whatever a damaged file says.
    if (length < 0 || length > MAX_CONTENT_BYTES)
        throw IOException("request file: the stated length " + std::to_string(length) + " is out of bounds");
    // Read until the stated length or the member's end, whichever comes first.
    Utils::Gzip::Inflated content;
    try {
        content = Utils::Gzip::Decompress(file.subspan(LENGTH_BYTES), static_cast<std::size_t>(length));
    } catch (const FormatException& e) {
        throw IOException(std::string("request file: the compressed stream is damaged: ") + e.what());
    }
    if (!content.ended && content.bytes.size() < static_cast<std::size_t>(length))
        throw IOException("request file: the compressed stream is cut short");
    return std::move(content.bytes);
}

}  // namespace ZRCore::CoreRequests
