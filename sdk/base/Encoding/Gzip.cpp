#include "sdk/base/Encoding/Gzip.h"

#include <algorithm>
#include <memory>
#include <string>

#include <zlib.h>

#include "platform/engine/Exceptions.h"

namespace ZRCore::Utils {
namespace {

// 15-bit window with a gzip header and trailer rather than a zlib or raw one.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;  // zlib's default
// zlib's fastest level: a save compresses every changed bucket whole, so that its cost follows
// the bucket's size; the fastest level takes a fraction of the default's time for a stored form
// a little larger, and every gzip reader reads it.
constexpr int LEVEL = Z_BEST_SPEED;
constexpr std::size_t MIN_OUTPUT_SIZE = 256;
// zlib counts in 32 bits, so both sides are handed over in pieces it can count.
constexpr std::size_t MAX_PIECE = std::numeric_limits<uInt>::max();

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

// Runs deflate or inflate over the input until the stream ends, fails or `limit` bytes came out.
// `lastFlush` is the flush once all input has been handed over. Answers zlib's last code:
// Z_STREAM_END when the stream has ended, Z_BUF_ERROR when the input ran out first, Z_OK when the
// limit was reached, another code for a fault.
int Pump(z_stream& stream, ZlibStep step, int lastFlush, std::span<const std::uint8_t> input, std::size_t limit,
         Gzip::Bytes& output) {
    std::size_t produced = 0;
    output.resize(std::min(limit, std::max(input.size(), MIN_OUTPUT_SIZE)));
    int code = Z_OK;
    while (code == Z_OK && produced < limit) {
        if (stream.avail_in == 0 && !input.empty()) {
            const auto piece = input.first(std::min(input.size(), MAX_PIECE));
            stream.next_in = const_cast<Bytef*>(piece.data());  // zlib's input pointer is not const
            stream.avail_in = static_cast<uInt>(piece.size());
            input = input.subspan(piece.size());
        }
        if (produced == output.size()) output.resize(std::min(limit, output.size() * 2));
        const auto room = static_cast<uInt>(std::min(output.size() - produced, MAX_PIECE));
        stream.next_out = output.data() + produced;
        stream.avail_out = room;
        code = step(&stream, input.empty() ? lastFlush : Z_NO_FLUSH);
        produced += room - stream.avail_out;
    }
    output.resize(produced);
    return code;
}

}  // namespace

Gzip::Bytes Gzip::Compress(std::span<const std::uint8_t> bytes) {
    // Each thread keeps its compressor: starting one allocates its window and tables (a quarter
    // megabyte), which a save of many buckets would otherwise do for each, while a reset only
    // clears them.
    thread_local const std::unique_ptr<ZlibStream<deflateEnd>> deflater = [] {
        auto started = std::make_unique<ZlibStream<deflateEnd>>();
        if (deflateInit2(&started->stream, LEVEL, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            throw InvalidOperationException("gzip: the compressor could not start");
        return started;
    }();
    if (deflateReset(&deflater->stream) != Z_OK)
        throw InvalidOperationException("gzip: the compressor could not start");
    Bytes out;
    if (Pump(deflater->stream, deflate, Z_FINISH, bytes, std::numeric_limits<std::size_t>::max(), out) != Z_STREAM_END)
        throw InvalidOperationException("gzip: compression failed");
    return out;
}

Gzip::Inflated Gzip::Decompress(std::span<const std::uint8_t> gzip, std::size_t limit) {
    ZlibStream<inflateEnd> inflater;
    if (inflateInit2(&inflater.stream, GZIP_WINDOW_BITS) != Z_OK)
        throw InvalidOperationException("gzip: the decompressor could not start");
    Inflated result;
    const int code = Pump(inflater.stream, inflate, Z_NO_FLUSH, gzip, limit, result.bytes);
    if (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR)
        throw FormatException(std::string("gzip: not a valid stream: ") +
                              (inflater.stream.msg != nullptr ? inflater.stream.msg : zError(code)));
    result.ended = code == Z_STREAM_END;
    result.consumed = static_cast<std::size_t>(inflater.stream.total_in);
    return result;
}

}  // namespace ZRCore::Utils
