/*
 * Checks that text survives compression to Base64 of gzip and back, and that decompression accepts
 * exactly one intact gzip member. Streams built directly with zlib supply what CompressStringGZip
 * would not write: other levels, other wrappers and a leading byte order mark. Anything else must
 * end in FormatException, including a text that inflates beyond MAX_DECOMPRESSED_BYTES.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/Base64.h"
#include "sdk/base/Encoding/Compression.h"
#include "tests/support/ZlibStream.h"

namespace ZRCore::Utils {
namespace {

using zrtest::Bytes;
using zrtest::GZIP_WINDOW_BITS;
using zrtest::RAW_DEFLATE_WINDOW_BITS;

// value() throws when the text is not Base64, which fails the calling test.
[[nodiscard]] Bytes GzipBytesOf(const std::string& compressed) { return Base64::Decode(compressed).value(); }

// Varied enough that the compressor has real work: a record repeated with a changing number.
[[nodiscard]] std::string LargeText() {
    std::string text;
    // The levels run 0, 7919, 5831 and so on. A record is about 24 characters, so the loop ends
    // after roughly 84,000 of them and i * 7919 stays well within an int. The size is tested
    // before each append, so the text ends slightly over two million characters.
    for (int i = 0; text.size() < 2'000'000; ++i)
        text += "{\"level\":" + std::to_string(i * 7919 % 10007) + ",\"ok\":true}";
    return text;
}

TEST(CompressionTest, TextsRoundTrip) {
    // The zero byte is built separately because a literal converted to a string would stop at it.
    // The other texts cover empty input and characters of two, three and four bytes.
    const std::string texts[] = {"",
                                 "a",
                                 "{\"coins\":120,\"name\":\"Officer\"}",
                                 "M\xC3\xBCnchen \xE2\x80\x93 \xF0\x9F\x9A\x93",
                                 std::string(1, '\0') + "after a zero byte",
                                 LargeText()};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip(text)), text);
    }
}

TEST(CompressionTest, CompressesToBase64OfOneGzipMember) {
    const std::string text = LargeText();
    const Bytes gzip = GzipBytesOf(Compression::CompressStringGZip(text));
    // A gzip member has at least a 10-byte header and an 8-byte trailer; the indexing below
    // depends on that.
    ASSERT_GE(gzip.size(), 18u);
    EXPECT_EQ(gzip[0], 0x1F);  // gzip magic, then deflate as the method
    EXPECT_EQ(gzip[1], 0x8B);
    EXPECT_EQ(gzip[2], 8);
    EXPECT_LT(gzip.size(), text.size() / 4);
    // The trailer ends with the input's length modulo 2^32, little-endian.
    const auto size = static_cast<std::uint32_t>(gzip[gzip.size() - 4] | gzip[gzip.size() - 3] << 8 |
                                                 gzip[gzip.size() - 2] << 16 | gzip[gzip.size() - 1] << 24);
    EXPECT_EQ(size, text.size());
}

TEST(CompressionTest, DecompressesGzipWrittenAtAnyLevel) {
    const std::string text = LargeText();
    // Level 0 stores the text uncompressed, so the reader must cope with stored blocks as well as
    // compressed ones.
    for (const int level : {Z_NO_COMPRESSION, Z_BEST_SPEED, Z_BEST_COMPRESSION}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Compression::DecompressStringGZip(Base64::Encode(zrtest::Deflate(text, level, GZIP_WINDOW_BITS))),
                  text);
    }
}

TEST(CompressionTest, DecompressionDropsALeadingByteOrderMark) {
    // The three bytes EF BB BF come out of the stream first and are removed, leaving the five
    // letters.
    const std::string compressed = Base64::Encode(zrtest::Deflate("\xEF\xBB\xBFhello", Z_BEST_SPEED, GZIP_WINDOW_BITS));
    EXPECT_EQ(Compression::DecompressStringGZip(compressed), "hello");
}

TEST(CompressionTest, TextThatIsNotBase64OfOneGzipMemberThrows) {
    const Bytes gzip = GzipBytesOf(Compression::CompressStringGZip("the player's save"));
    // Cuts off only the length field; the compressed data and the CRC-32 are still complete, so
    // the trailer itself must be checked.
    Bytes truncated(gzip.begin(), gzip.end() - 4);
    Bytes badCheck = gzip;
    badCheck[badCheck.size() - 5] ^= 0x01;  // last byte of the CRC-32
    Bytes trailing = gzip;
    trailing.push_back(0);
    // The gzip format allows members to be joined, but here a second one is refused just like a
    // stray byte.
    Bytes twoMembers = gzip;
    twoMembers.insert(twoMembers.end(), gzip.begin(), gzip.end());

    const struct {
        std::string_view name;
        std::string compressed;
    } cases[] = {
        {"not Base64", "H4sI not base64!"},
        {"empty", ""},
        {"plain bytes", Base64::Encode(Bytes{'h', 'e', 'l', 'l', 'o'})},
        {"raw deflate", Base64::Encode(zrtest::Deflate("hello", Z_BEST_SPEED, RAW_DEFLATE_WINDOW_BITS))},
        {"zlib wrapper", Base64::Encode(zrtest::Deflate("hello", Z_BEST_SPEED, zrtest::ZLIB_WINDOW_BITS))},
        {"truncated", Base64::Encode(truncated)},
        {"wrong check value", Base64::Encode(badCheck)},
        {"trailing byte", Base64::Encode(trailing)},
        {"second member", Base64::Encode(twoMembers)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW((void)Compression::DecompressStringGZip(c.compressed), FormatException);
    }
}

// A small stored text must not claim an unbounded amount of memory: the cap holds, one byte more fails.
TEST(CompressionTest, ATextInflatingBeyondTheCapThrows) {
    // Repeated spaces compress extremely well, so a huge text fits in a small input.
    const std::string atCap(Compression::MAX_DECOMPRESSED_BYTES, ' ');
    EXPECT_EQ(Compression::DecompressStringGZip(Compression::CompressStringGZip(atCap)).size(), atCap.size());
    const std::string bomb = Compression::CompressStringGZip(atCap + ' ');
    // The input itself is under 64 KiB, so its size gives no hint; the limit has to apply to the
    // inflated output.
    EXPECT_LT(bomb.size(), 64u * 1024u);
    try {
        (void)Compression::DecompressStringGZip(bomb);
        FAIL() << "a text beyond the cap was inflated";
    } catch (const FormatException& exception) {
        // FormatException is also thrown for damaged input, so the message is checked to show that
        // the cap was the cause.
        EXPECT_NE(std::string(exception.what()).find("beyond"), std::string::npos) << exception.what();
    }
}

}  // namespace
}  // namespace ZRCore::Utils
