/*
 * Checks the PNG encoder on two levels: the container, split into chunks here and verified with
 * zlib's CRC, and the pixels, decoded by a separate library and compared with the input. A second
 * test covers sizes that do not match the pixel buffer.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "game/capture/PngEncoder.h"

// An independent reader, to check that the pixels come back as they went in.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace {

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Joins four bytes with the most significant first, as PNG stores its numbers: 0, 0, 0, 3 gives 3.
// Each byte is widened before the shift, because a promoted signed int could reach its sign bit.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The chunks after the signature, each checked against its check value.
std::vector<Chunk> ReadChunks(const std::vector<std::uint8_t>& png) {
    std::vector<Chunk> chunks;
    // The signature takes 8 bytes. A chunk takes at least 12, four each for length, type and check
    // value, so an empty IEND moves on by exactly 12.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        const std::uint8_t* typed = png.data() + at + 4;
        // The check value covers the type and the data but not the length field, hence length + 4
        // bytes from the type on.
        EXPECT_EQ(crc32(0L, typed, length + 4), BigEndian(png, at + 8 + length));
        chunks.push_back({std::string(typed, typed + 4), std::vector<std::uint8_t>(typed + 4, typed + 4 + length)});
        at += 12 + length;
    }
    return chunks;
}

TEST(PngEncoderTest, AnImageIsASignatureHeaderDeflatedRowsAndAnEnd) {
    const std::vector<std::uint8_t> pixels{255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const std::vector<std::uint8_t> png = PngEncoder::EncodeRgb(3, 2, pixels);

    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (std::vector<std::uint8_t>{0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 0);
    ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(std::vector<std::uint8_t>(decoded, decoded + pixels.size()), pixels);
    // Zero was passed as the wanted channel count, so this is the count stored in the image.
    EXPECT_EQ(channels, 3);
    stbi_image_free(decoded);
}

TEST(PngEncoderTest, ASizeThatDoesNotFitThePixelsGivesNoImage) {
    // Twelve bytes are 2 by 2 pixels of three bytes; 3 by 2 would need 18.
    const std::vector<std::uint8_t> pixels(12);
    EXPECT_TRUE(PngEncoder::EncodeRgb(0, 4, pixels).empty());
    EXPECT_TRUE(PngEncoder::EncodeRgb(2, -2, pixels).empty());
    EXPECT_TRUE(PngEncoder::EncodeRgb(3, 2, pixels).empty());
    EXPECT_FALSE(PngEncoder::EncodeRgb(2, 2, pixels).empty());
}

}  // namespace
