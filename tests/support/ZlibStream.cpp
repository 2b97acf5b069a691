/*
 * Compresses in one zlib call and decompresses chunk by chunk, with unexpected zlib codes recorded
 * as non-fatal gtest failures.
 */
#include "tests/support/ZlibStream.h"

#include <gtest/gtest.h>

namespace zrtest {

Bytes Deflate(std::string_view text, int level, int windowBits) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is the worst case for the settings just initialised, so one Z_FINISH call can
    // complete the stream.
    Bytes bytes(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    bytes.resize(stream.total_out);
    deflateEnd(&stream);
    return bytes;
}

std::string Gunzip(const Bytes& gzip) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, GZIP_WINDOW_BITS), Z_OK);
    stream.next_in = const_cast<Bytef*>(gzip.data());
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string text;
    int code = Z_OK;
    // Truncated input ends the loop too: with no progress possible, inflate returns Z_BUF_ERROR.
    while (code == Z_OK) {
        char chunk[4096];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        code = inflate(&stream, Z_NO_FLUSH);
        // With 96 bytes of the chunk left unused, 4000 are appended.
        text.append(chunk, sizeof chunk - stream.avail_out);
    }
    EXPECT_EQ(code, Z_STREAM_END);
    // inflate stops after the first gzip member, so trailing bytes leave total_in below the size.
    EXPECT_EQ(stream.total_in, gzip.size());
    inflateEnd(&stream);
    return text;
}

}  // namespace zrtest
