#pragma once
// The leading bytes of PNG and JPEG files of a chosen size: enough for the image decoder, which
// reads only the size.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ZRCore::Utils::test {

using Bytes = std::vector<std::uint8_t>;

// The parts one after another, copied into a vector sized once: growing small vectors by
// insertion makes GCC 12 at -O3 report false out-of-bounds copies.
[[nodiscard]] inline Bytes Joined(std::initializer_list<Bytes> parts) {
    std::size_t size = 0;
    for (const auto& part : parts) size += part.size();
    Bytes bytes(size);
    auto end = bytes.begin();
    for (const auto& part : parts) end = std::copy(part.begin(), part.end(), end);
    return bytes;
}

[[nodiscard]] inline Bytes BigEndian(std::uint32_t value, int count) {
    Bytes bytes;
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

// Signature and header chunk (8-bit RGBA), its check value left as zeros.
[[nodiscard]] inline Bytes Png(std::uint32_t width, std::uint32_t height) {
    return Joined({{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
                   BigEndian(width, 4),
                   BigEndian(height, 4),
                   {8, 6, 0, 0, 0, 0, 0, 0, 0}});
}

// One JPEG segment: marker, length, payload.
[[nodiscard]] inline Bytes Segment(std::uint8_t marker, const Bytes& payload) {
    return Joined({{0xFF, marker}, BigEndian(static_cast<std::uint32_t>(payload.size() + 2), 2), payload});
}

// A frame header of one component: precision, height, width, then the component.
[[nodiscard]] inline Bytes Frame(std::uint8_t marker, std::uint32_t width, std::uint32_t height) {
    return Segment(marker, Joined({{8}, BigEndian(height, 2), BigEndian(width, 2), {1, 1, 0x11, 0}}));
}

[[nodiscard]] inline Bytes Jpeg(std::initializer_list<Bytes> segments) {
    return Joined({{0xFF, 0xD8}, Joined(segments)});
}

}  // namespace ZRCore::Utils::test
