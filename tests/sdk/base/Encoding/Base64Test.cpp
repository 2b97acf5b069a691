/*
 * Checks Base64 encoding and strict decoding: published vectors, every byte value, a large input
 * and malformed texts. Decode returns an optional, so a rejected text differs from one that
 * decodes to no bytes.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/base/Encoding/Base64.h"

namespace ZRCore::Utils {
namespace {

[[nodiscard]] std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

struct Vector {
    std::string_view plain;
    std::string_view encoded;
};

// RFC 4648, section 10.
const Vector RFC_VECTORS[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, EncodesAndDecodesTheRfcVectors) {
    for (const Vector& vector : RFC_VECTORS) {
        SCOPED_TRACE(vector.plain);
        EXPECT_EQ(Base64::Encode(BytesOf(vector.plain)), vector.encoded);
        // An empty optional never equals a vector, so the "" vector also proves that empty text is
        // valid and gives zero bytes.
        EXPECT_EQ(Base64::Decode(vector.encoded), BytesOf(vector.plain));
    }
}

TEST(Base64Test, EveryByteValueRoundTripsThroughTheStandardAlphabet) {
    std::vector<std::uint8_t> bytes;
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<std::uint8_t>(value));
    const std::string text = Base64::Encode(bytes);
    // These are the two characters in which the standard alphabet differs from the URL-safe one.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64Test, InputLongerThanOneLibraryCallRoundTrips) {
    // 3 MiB is a multiple of three, so the two extra bytes form a short last group, which ends in
    // one '='.
    std::vector<std::uint8_t> bytes(3 * 1024 * 1024 + 2);
    // i * 7 alone repeats every 256 bytes; adding i / 251 shifts the pattern, so a block that is
    // lost, repeated or misplaced shows up.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    const std::string text = Base64::Encode(bytes);
    EXPECT_TRUE(text.ends_with("="));
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64Test, MalformedTextDecodesToNothing) {
    const std::string_view malformed[] = {
        "Zg",        // not a whole group
        "Zg=",       // padding short of a whole group
        "Z===",      // three padding characters
        "====",      // padding only
        "Zg==Zm8=",  // padding inside the text
        "Zm9*",      // outside the alphabet
        "Zm-_",      // the URL-safe alphabet
        " Zm9v",     // a leading blank
        "Zm9v\n",    // a line break
        "Zm 9",      // a blank inside
    };
    for (const std::string_view text : malformed) {
        SCOPED_TRACE(text);
        // One bad character or group rejects the whole text; no partly decoded bytes come back.
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
}

}  // namespace
}  // namespace ZRCore::Utils
