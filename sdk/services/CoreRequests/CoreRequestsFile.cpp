#include "sdk/services/CoreRequests/CoreRequestsFile.h"

#include <algorithm>
#include <limits>
#include <string>

#include <zlib.h>

#include "platform/engine/Exceptions.h"

namespace ZRCore::CoreRequests {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t LENGTH_BYTES = 4;
// 15-bit window with a gzip header and trailer.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;  // zlib's default
constexpr std::size_t MIN_OUTPUT_BYTES = 64 * 1024;

// Ends the zlib stream however the work on it ends.
template <int (*End)(z_streamp)>
struct ZlibStream {
    z_stream stream{};
    ZlibStream() = default;
    ZlibStream(const ZlibStream&) = delete;
    ZlibStream& operator=(const ZlibStream&) = delete;
    ~ZlibStream() { End(&stream); }
};

[[nodiscard]] std::string ZlibMessage(const z_stream& stream, int code) {
    return stream.msg != nullptr ? stream.msg : zError(code);
}

// The content is at most MAX_CONTENT_BYTES, so one call of deflate into its bound does all the work.
void AppendGzip(std::span<const std::uint8_t> content, Bytes& out) {
    ZlibStream<deflateEnd> deflater;
    if (deflateInit2(&deflater.stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("request file: the compressor could not start");
    const auto inputSize = static_cast<uLong>(content.size());
    const std::size_t start = out.size();
    out.resize(start + deflateBound(&deflater.stream, inputSize));
    deflater.stream.next_in = const_cast<Bytef*>(content.data());  // zlib's input pointer is not const
    deflater.stream.avail_in = static_cast<uInt>(inputSize);
    deflater.stream.next_out = out.data() + start;
    deflater.stream.avail_out = static_cast<uInt>(out.size() - start);
    if (const int code = deflate(&deflater.stream, Z_FINISH); code != Z_STREAM_END)
        throw InvalidOperationException("request file: compression failed: " + ZlibMessage(deflater.stream, code));
    out.resize(start + deflater.stream.total_out);
}

// The output grows with what the stream yields, so a short file that states a large length
// costs no more than it holds.
[[nodiscard]] Bytes Gunzip(std::span<const std::uint8_t> gzip, std::size_t length) {
    if (gzip.size() > std::numeric_limits<uInt>::max()) throw IOException("request file: the file is too large");
    ZlibStream<inflateEnd> inflater;
    if (inflateInit2(&inflater.stream, GZIP_WINDOW_BITS) != Z_OK)
        throw IOException("request file: the decompressor could not start");
    inflater.stream.next_in = const_cast<Bytef*>(gzip.data());  // zlib's input pointer is not const
    inflater.stream.avail_in = static_cast<uInt>(gzip.size());
    Bytes content;
    std::size_t produced = 0;
    while (produced < length) {
        if (produced == content.size())
            content.resize(std::min(length, std::max(content.size() * 2, MIN_OUTPUT_BYTES)));
        inflater.stream.next_out = content.data() + produced;
        inflater.stream.avail_out = static_cast<uInt>(content.size() - produced);
        const int code = inflate(&inflater.stream, Z_NO_FLUSH);
        produced = content.size() - inflater.stream.avail_out;
        if (code == Z_STREAM_END) break;
        // No progress with room left for output: the input has run out before the member's end.
        if (code == Z_BUF_ERROR) throw IOException("request file: the compressed stream is cut short");
        if (code != Z_OK)
            throw IOException("request file: the compressed stream is damaged: " + ZlibMessage(inflater.stream, code));
    }
    content.resize(produced);
    return content;
}

}  // namespace

Bytes CoreRequestsFile::Pack(std::span<const std::uint8_t> content) {
    if (content.size() > static_cast<std::size_t>(MAX_CONTENT_BYTES))
        throw ArgumentException("request file: " + std::to_string(content.size()) + " bytes of content, more than " +
                                std::to_string(MAX_CONTENT_BYTES));
    const auto length = static_cast<std::uint32_t>(content.size());
    Bytes file;
    for (std::size_t i = 0; i < LENGTH_BYTES; ++i) file.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    AppendGzip(content, file);
    return file;
}

Bytes CoreRequestsFile::Unpack(std::span<const std::uint8_t> file) {
    if (file.size() < LENGTH_BYTES) throw IOException("request file: the file ends before its length");
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < LENGTH_BYTES; ++i) bits |= static_cast<std::uint32_t>(file[i]) << (8 * i);
    const auto length = static_cast<std::int32_t>(bits);
    if (length < 0 || length > MAX_CONTENT_BYTES)
        throw IOException("request file: the stated length " + std::to_string(length) + " is out of bounds");
    return Gunzip(file.subspan(LENGTH_BYTES), static_cast<std::size_t>(length));
}

}  // namespace ZRCore::CoreRequests
