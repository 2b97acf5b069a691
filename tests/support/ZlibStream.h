#pragma once
// gzip and deflate streams made and read with zlib directly, so that tests check the SDK's own
// compression against an independent implementation.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrtest {

using Bytes = std::vector<std::uint8_t>;

// zlib's window bits for a gzip wrapper, a raw deflate stream and a zlib wrapper.
inline constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
inline constexpr int RAW_DEFLATE_WINDOW_BITS = -MAX_WBITS;
inline constexpr int ZLIB_WINDOW_BITS = MAX_WBITS;

[[nodiscard]] Bytes Deflate(std::string_view text, int level = Z_DEFAULT_COMPRESSION,
                            int windowBits = GZIP_WINDOW_BITS);
// The text of exactly one gzip member that spans all of the bytes (a test failure otherwise).
[[nodiscard]] std::string Gunzip(const Bytes& gzip);

}  // namespace zrtest
