#pragma once
// PNG files of 8-bit RGB images (colour type 2, no interlace).

#include <cstdint>
#include <span>
#include <vector>

class PngEncoder {
public:
    PngEncoder() = delete;

    // pixels: rows from the top, 3 bytes a pixel. Empty when the size is not above zero, does not
    // match the pixels, or holds 2 GiB or more of rows.
    [[nodiscard]] static std::vector<std::uint8_t> EncodeRgb(int width, int height,
                                                             std::span<const std::uint8_t> pixels);
};
