#include "game/capture/PngEncoder.h"

#include <cstddef>
#include <limits>

// A private copy of the writer: no symbol clashes with another user of the library.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace {

constexpr std::size_t BYTES_PER_PIXEL = 3;

void Append(void* context, void* data, int size) {
    auto& png = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    png.insert(png.end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> PngEncoder::EncodeRgb(int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    if (pixels.size() != rowBytes * static_cast<std::size_t>(height)) return {};
    // The writer counts the filtered rows, a filter byte each, in an int.
    if ((rowBytes + 1) * static_cast<std::size_t>(height) > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {};
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(Append, &png, width, height, static_cast<int>(BYTES_PER_PIXEL), pixels.data(),
                                static_cast<int>(rowBytes)))
        return {};
    return png;
}
