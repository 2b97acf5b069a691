#include "sdk/services/WebImage/ImageDecoder.h"

#include <cstddef>
#include <limits>
#include <optional>

// A private copy of the reader, of PNG only: no other format is recognised, and no symbol clashes
// with another user of the library. JPEG stays with the frame-header walk below: Debian 12's
// reader overruns its Huffman table on a table segment whose code counts add up beyond 256, and a
// download is untrusted input; the walk never reads a table.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// GCC 12 at -O2 follows the inlined reader into a may-be-uninitialised read of the bit depth that
// the reader only makes after it has set it (a false positive in the library's own code).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace ZRCore::Utils {
namespace {

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

constexpr std::uint8_t JPEG_MARK = 0xFF;
constexpr std::uint8_t JPEG_START_OF_IMAGE = 0xD8;
constexpr std::uint8_t JPEG_END_OF_IMAGE = 0xD9;
constexpr std::uint8_t JPEG_START_OF_SCAN = 0xDA;

[[nodiscard]] std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

// The header chunk only: the size, without decoding a pixel.
[[nodiscard]] std::optional<Size> PngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels))
        return std::nullopt;
    return Size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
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
