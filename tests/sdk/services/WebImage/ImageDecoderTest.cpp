/*
 * Feeds hand-built PNG and JPEG headers to ImageDecoder::Decode and checks the size of the texture
 * it returns, or that it returns null. One parameterised test runs over a table of cases, and a
 * case whose width is 0 expects no texture. The inputs hold no pixel data, so a pass says nothing
 * about decoding beyond the header.
 */
#include <string>

#include <gtest/gtest.h>

#include "sdk/services/WebImage/ImageDecoder.h"
#include "tests/sdk/services/WebImage/ImageBytes.h"

namespace ZRCore::Utils {
namespace {

using test::Bytes;
using test::Frame;
using test::Joined;
using test::Jpeg;
using test::Png;
using test::Segment;

constexpr std::uint8_t BASELINE = 0xC0;
constexpr std::uint8_t PROGRESSIVE = 0xC2;
constexpr std::uint8_t HUFFMAN_TABLE = 0xC4;
constexpr std::uint8_t APP0 = 0xE0;
constexpr std::uint8_t START_OF_SCAN = 0xDA;

struct DecodeCase {
    const char* name;
    Bytes bytes;
    int width;  // 0: no texture
    int height;
};
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class ImageDecoderTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(ImageDecoderTest, ReadsTheSizeFromTheHeader) {
    const auto& c = GetParam();
    const auto texture = ImageDecoder::Decode(c.bytes);
    if (c.width == 0) {
        EXPECT_EQ(texture, nullptr);
        return;
    }
    // Stops here on null, because the next two lines dereference the texture.
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, c.width);
    EXPECT_EQ(texture->height, c.height);
}

// Shortens a valid file to its first bytes. A size above the current one would append zeros
// instead, so pass a smaller one: Png(7, 3) has 33 bytes, and cut to 20 it ends after the width,
// before the height.
[[nodiscard]] Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

[[nodiscard]] Bytes WithFillBytes() {
    // The two 0xFF are fill before the next marker.
    return Joined({Jpeg({Segment(APP0, Bytes(14, 'j'))}), {0xFF, 0xFF}, Frame(BASELINE, 3, 2)});
}

// 0x80000000 is one more than the largest 32-bit int, 2147483647, so that width cannot be
// reported. The JPEG frame cut to 8 bytes ends after the first of its two height bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDecoderTest,
    testing::Values(DecodeCase{"Png", Png(7, 3), 7, 3}, DecodeCase{"PngOfOnePixel", Png(1, 1), 1, 1},
                    DecodeCase{"BaselineJpegAfterOtherSegments",
                               Jpeg({Segment(APP0, Bytes(14, 'j')), Segment(HUFFMAN_TABLE, Bytes(20, 0)),
                                     Frame(BASELINE, 640, 480)}),
                               640, 480},
                    DecodeCase{"ProgressiveJpeg", Jpeg({Frame(PROGRESSIVE, 16, 9)}), 16, 9},
                    DecodeCase{"JpegWithFillBytes", WithFillBytes(), 3, 2}, DecodeCase{"Empty", {}, 0, 0},
                    DecodeCase{"Text", Bytes{'<', 'h', 't', 'm', 'l', '>'}, 0, 0},
                    DecodeCase{"PngCutShort", Cut(Png(7, 3), 20), 0, 0}, DecodeCase{"PngOfNoWidth", Png(0, 3), 0, 0},
                    DecodeCase{"PngTooWide", Png(0x80000000u, 3), 0, 0},
                    DecodeCase{"JpegScanBeforeFrame",
                               Jpeg({Segment(START_OF_SCAN, Bytes(8, 0)), Frame(BASELINE, 4, 4)}), 0, 0},
                    DecodeCase{"JpegSegmentBeyondTheData", Cut(Jpeg({Segment(APP0, Bytes(40, 'j'))}), 20), 0, 0},
                    DecodeCase{"JpegFrameCutShort", Cut(Jpeg({Frame(BASELINE, 4, 4)}), 8), 0, 0},
                    DecodeCase{"JpegOfNoHeight", Jpeg({Frame(BASELINE, 4, 0)}), 0, 0}));

}  // namespace
}  // namespace ZRCore::Utils
