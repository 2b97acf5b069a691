#pragma once
// The request file's layout written and read by hand, as another writer or reader would: the
// stated length (32-bit little-endian), then the gzip member. The tests check CoreRequestsFile
// against it rather than against itself.

#include <cstdint>

#include "tests/support/ZlibStream.h"

namespace zrtest {

[[nodiscard]] inline Bytes RequestFileOf(std::int32_t length, const Bytes& gzip) {
    const auto bits = static_cast<std::uint32_t>(length);
    // Reserved up front: growing a four-byte vector by the member makes GCC 12 at -O3 report a
    // false out-of-bounds copy.
    Bytes file;
    file.reserve(4 + gzip.size());
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<std::uint8_t>(bits >> shift));
    file.insert(file.end(), gzip.begin(), gzip.end());
    return file;
}

// The file must hold at least the four bytes of the length.
[[nodiscard]] inline std::uint32_t StatedLength(const Bytes& file) {
    return static_cast<std::uint32_t>(file[0]) | static_cast<std::uint32_t>(file[1]) << 8 |
           static_cast<std::uint32_t>(file[2]) << 16 | static_cast<std::uint32_t>(file[3]) << 24;
}

}  // namespace zrtest
