#include "sdk/services/WebImage/ImageDecoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace ZRCore::Utils {
namespace {

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the first chunk: length, type "IHDR", width, height (big-endian).
constexpr std::size_t PNG_WIDTH_AT = 16;
constexpr std::size_t PNG_HEIGHT_AT = 20;
constexpr std::array<std::uint8_t, 4> PNG_HEADER_TYPE{'I', 'H', 'D', 'R'};
constexpr std::size_t PNG_HEADER_TYPE_AT = 12;

constexpr std::uint8_t JPEG_MARK = 0xFF;
constexpr std::uint8_t JPEG_START_OF_IMAGE = 0xD8;
constexpr std::uint8_t JPEG_END_OF_IMAGE = 0xD9;
constexpr std::uint8_t JPEG_START_OF_SCAN = 0xDA;

[[nodiscard]] std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

[[nodiscard]] std::optional<Size> PngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < PNG_HEIGHT_AT + 4 || !std::ranges::equal(bytes.first(PNG_SIGNATURE.size()), PNG_SIGNATURE) ||
        !std::ranges::equal(bytes.subspan(PNG_HEADER_TYPE_AT, PNG_HEADER_TYPE.size()), PNG_HEADER_TYPE))
        return std::nullopt;
    return Size{BigEndian(bytes, PNG_WIDTH_AT, 4), BigEndian(bytes, PNG_HEIGHT_AT, 4)};
}

// Markers without a length: start of image, TEM and the restart markers.
[[nodiscard]] bool IsStandalone(std::uint8_t marker) noexcept {
    return marker == JPEG_START_OF_IMAGE || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The start-of-frame markers: C0 to CF but for the Huffman table (C4), extension (C8) and
// arithmetic coding (CC) markers.
[[nodiscard]] bool IsStartOfFrame(std::uint8_t marker) noexcept {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the frame header: length (2), precision (1), height (2), width (2).
[[nodiscard]] std::optional<Size> JpegSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != JPEG_MARK || bytes[1] != JPEG_START_OF_IMAGE) return std::nullopt;
    std::size_t at = 2;
    while (at < bytes.size()) {
        if (bytes[at] != JPEG_MARK) return std::nullopt;
        while (at < bytes.size() && bytes[at] == JPEG_MARK) ++at;  // fill bytes
        if (at == bytes.size()) return std::nullopt;
        const std::uint8_t marker = bytes[at++];
        if (IsStandalone(marker)) continue;
        if (marker == JPEG_END_OF_IMAGE || marker == JPEG_START_OF_SCAN || at + 2 > bytes.size()) return std::nullopt;
        const std::uint32_t length = BigEndian(bytes, at, 2);
        if (length < 2 || at + length > bytes.size()) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (length < 7) return std::nullopt;
            return Size{BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2)};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<engine::Texture2D> ImageDecoder::Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Size> size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    constexpr std::uint32_t LARGEST = 0x7FFFFFFF;  // the texture's size is a signed int
    if (!size || size->width == 0 || size->height == 0 || size->width > LARGEST || size->height > LARGEST)
        return nullptr;
    auto texture = std::make_shared<engine::Texture2D>();
    texture->width = static_cast<int>(size->width);
    texture->height = static_cast<int>(size->height);
    return texture;
}

}  // namespace ZRCore::Utils
