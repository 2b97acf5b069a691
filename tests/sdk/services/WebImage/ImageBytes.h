#pragma once
// The leading bytes of PNG and JPEG files of a chosen size: enough for the image decoder, which
// reads only the size.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ZRCore::Utils::test {

using Bytes = std::vector<std::uint8_t>;

inline void AppendBigEndian(Bytes& bytes, std::uint32_t value, int count) {
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Signature and header chunk (8-bit RGBA), its check value left as zeros.
[[nodiscard]] inline Bytes Png(std::uint32_t width, std::uint32_t height) {
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    AppendBigEndian(bytes, width, 4);
    AppendBigEndian(bytes, height, 4);
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

// One JPEG segment: marker, length, payload.
[[nodiscard]] inline Bytes Segment(std::uint8_t marker, const Bytes& payload) {
    Bytes bytes{0xFF, marker};
    AppendBigEndian(bytes, static_cast<std::uint32_t>(payload.size() + 2), 2);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// A frame header of one component: precision, height, width, then the component.
[[nodiscard]] inline Bytes Frame(std::uint8_t marker, std::uint32_t width, std::uint32_t height) {
    Bytes payload{8};
    AppendBigEndian(payload, height, 2);
    AppendBigEndian(payload, width, 2);
    payload.insert(payload.end(), {1, 1, 0x11, 0});
    return Segment(marker, payload);
}

[[nodiscard]] inline Bytes Jpeg(std::initializer_list<Bytes> segments) {
    Bytes bytes{0xFF, 0xD8};
    for (const auto& segment : segments) bytes.insert(bytes.end(), segment.begin(), segment.end());
    return bytes;
}

}  // namespace ZRCore::Utils::test
