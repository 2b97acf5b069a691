#include "sdk/services/Utils/Compression.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <zlib.h>

#include "platform/engine/Exceptions.h"
#include "sdk/services/Utils/Base64.h"

namespace ZRCore::Utils {
namespace {

// 15-bit window with a gzip header and trailer rather than a zlib or raw one.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;  // zlib's default
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::size_t MIN_OUTPUT_SIZE = 256;

using Bytes = std::vector<std::uint8_t>;
using ZlibStep = int (*)(z_streamp, int);

// Ends the zlib stream however the work on it ends; ending one that never started is harmless.
template <int (*End)(z_streamp)>
struct ZlibStream {
    z_stream stream{};
    ZlibStream() = default;
    ZlibStream(const ZlibStream&) = delete;
    ZlibStream& operator=(const ZlibStream&) = delete;
    ~ZlibStream() { End(&stream); }
};

// Runs deflate or inflate over all of the input, growing the output as it fills; zlib counts
// in 32 bits, so both sides are handed over in pieces it can count. `lastFlush` is the flush
// once all input has been handed over. Answers zlib's last code: Z_STREAM_END when the stream
// has ended, an error code otherwise (Z_BUF_ERROR when the input ran out first).
int Pump(z_stream& stream, ZlibStep step, int lastFlush, std::span<const std::uint8_t> input, Bytes& output) {
    constexpr std::size_t MAX_PIECE = std::numeric_limits<uInt>::max();
    std::size_t produced = 0;
    output.resize(std::max(input.size(), MIN_OUTPUT_SIZE));
    int code = Z_OK;
    while (code == Z_OK) {
        if (stream.avail_in == 0 && !input.empty()) {
            const auto piece = input.first(std::min(input.size(), MAX_PIECE));
            stream.next_in = const_cast<Bytef*>(piece.data());  // zlib's input pointer is not const
            stream.avail_in = static_cast<uInt>(piece.size());
            input = input.subspan(piece.size());
        }
        if (produced == output.size()) output.resize(output.size() * 2);
        const auto room = static_cast<uInt>(std::min(output.size() - produced, MAX_PIECE));
        stream.next_out = output.data() + produced;
        stream.avail_out = room;
        code = step(&stream, input.empty() ? lastFlush : Z_NO_FLUSH);
        produced += room - stream.avail_out;
    }
    output.resize(produced);
    return code;
}

[[nodiscard]] Bytes Gzip(std::string_view text) {
    ZlibStream<deflateEnd> deflater;
    if (deflateInit2(&deflater.stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("gzip: the compressor could not start");
    Bytes bytes;
    const std::span input(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (Pump(deflater.stream, deflate, Z_FINISH, input, bytes) != Z_STREAM_END)
        throw InvalidOperationException("gzip: compression failed");
    return bytes;
}

[[nodiscard]] Bytes Gunzip(std::span<const std::uint8_t> gzip) {
    ZlibStream<inflateEnd> inflater;
    if (inflateInit2(&inflater.stream, GZIP_WINDOW_BITS) != Z_OK)
        throw InvalidOperationException("gzip: the decompressor could not start");
    Bytes bytes;
    const int code = Pump(inflater.stream, inflate, Z_NO_FLUSH, gzip, bytes);
    if (code == Z_BUF_ERROR) throw FormatException("gzip: the stream ends before its last block");
    if (code != Z_STREAM_END)
        throw FormatException(std::string("gzip: not a valid stream: ") +
                              (inflater.stream.msg != nullptr ? inflater.stream.msg : zError(code)));
    if (inflater.stream.total_in != gzip.size()) throw FormatException("gzip: bytes follow the end of the stream");
    return bytes;
}

}  // namespace

std::string Compression::CompressStringGZip(std::string_view text) { return Base64::Encode(Gzip(text)); }

std::string Compression::DecompressStringGZip(std::string_view compressed) {
    const auto gzip = Base64::Decode(compressed);
    if (!gzip) throw FormatException("gzip: the text is not Base64");
    const Bytes bytes = Gunzip(*gzip);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(UTF8_BYTE_ORDER_MARK)) text.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    return std::string(text);
}

}  // namespace ZRCore::Utils
