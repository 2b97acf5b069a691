#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "sdk/services/CoreRequests/CoreRequestsFile.h"
#include "tests/sdk/services/CoreRequests/RequestFileBytes.h"
#include "tests/support/ZlibStream.h"

namespace ZRCore::CoreRequests {
namespace {

using zrtest::Bytes;
using zrtest::RequestFileOf;

[[nodiscard]] Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(CoreRequestsFileTest, PackWritesTheLengthThenOneGzipMemberOfTheContent) {
    const std::string content = std::string("requests \0 and more ", 20) + std::string(5000, 'x');
    const Bytes file = CoreRequestsFile::Pack(BytesOf(content));
    ASSERT_GT(file.size(), 4u);
    EXPECT_EQ(zrtest::StatedLength(file), content.size());
    EXPECT_EQ(zrtest::Gunzip(Bytes(file.begin() + 4, file.end())), content);
    EXPECT_EQ(CoreRequestsFile::Unpack(file), BytesOf(content));
}

struct LengthCase {
    const char* name;
    std::int32_t stated;
    std::string_view expected;
};
void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class CoreRequestsFileLengthTest : public testing::TestWithParam<LengthCase> {};

// The reader takes the stated length, or what the member holds when it ends first.
TEST_P(CoreRequestsFileLengthTest, UnpackReadsUntilTheStatedLengthOrTheEndOfTheMember) {
    const Bytes file = RequestFileOf(GetParam().stated, zrtest::Deflate("0123456789"));
    EXPECT_EQ(CoreRequestsFile::Unpack(file), BytesOf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreRequestsFileLengthTest,
                         testing::Values(LengthCase{"Exact", 10, "0123456789"}, LengthCase{"Shorter", 4, "0123"},
                                         LengthCase{"Longer", 1000, "0123456789"}, LengthCase{"Zero", 0, ""}));

struct BadFile {
    const char* name;
    Bytes file;
};
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class CoreRequestsFileRefusalTest : public testing::TestWithParam<BadFile> {};

TEST_P(CoreRequestsFileRefusalTest, UnpackThrowsIOException) {
    EXPECT_THROW(static_cast<void>(CoreRequestsFile::Unpack(GetParam().file)), IOException);
}

// Half of a file whose content does not compress away.
[[nodiscard]] Bytes CutShort() {
    std::string content;
    for (int i = 0; i < 2000; ++i) content += std::to_string(i * 7919 % 10007) + ',';
    Bytes file = CoreRequestsFile::Pack(BytesOf(content));
    file.resize(file.size() / 2);
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoreRequestsFileRefusalTest,
    testing::Values(BadFile{"Empty", {}}, BadFile{"NoWholeLength", {10, 0, 0}},
                    BadFile{"NegativeLength", RequestFileOf(-1, zrtest::Deflate("abc"))},
                    BadFile{"LengthAboveTheBound",
                            RequestFileOf(CoreRequestsFile::MAX_CONTENT_BYTES + 1, zrtest::Deflate("abc"))},
                    BadFile{"NotGzip", RequestFileOf(3, BytesOf("this is no gzip stream"))},
                    BadFile{"RawDeflate", RequestFileOf(3, zrtest::Deflate("abc", Z_DEFAULT_COMPRESSION,
                                                                           zrtest::RAW_DEFLATE_WINDOW_BITS))},
                    BadFile{"CutShort", CutShort()}));

TEST(CoreRequestsFileTest, PackRefusesContentAboveTheBound) {
    const Bytes content(static_cast<std::size_t>(CoreRequestsFile::MAX_CONTENT_BYTES) + 1, 0);
    EXPECT_THROW(static_cast<void>(CoreRequestsFile::Pack(content)), ArgumentException);
}

}  // namespace
}  // namespace ZRCore::CoreRequests
