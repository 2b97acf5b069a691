#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "sdk/services/CoreRequests/CoreRequestsEncoding.h"

namespace ZRCore::CoreRequests {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Utils::JsonObject;

constexpr std::size_t NO_LIMIT = 1 << 20;

[[nodiscard]] CoreRequest Keepable() {
    JsonObject payload{{"text", "a&b"}, {"null", nullptr}, {"yes", true},
                       {"no", false},   {"int", 7},        {"long", std::int64_t{1} << 40},
                       {"float", 2.5f}, {"double", 0.1},   {"empty", ""}};
    return {RequestMethod::POST,
            "/endpoint",
            "https://example.test",
            std::string("body with \0 and \xC3\xA9", 17),
            std::move(payload),
            {CoreRequestHeader(RequestHeader::CONTENT_TYPE, "application/json"),
             CoreRequestHeader::Credential(RequestHeader::CUSTOM_HEADER, "lookup", "password")},
            [](const std::string&) {},
            [](const std::string&) {},
            true};
}

[[nodiscard]] CoreRequest Plain(std::string uri) {
    return {RequestMethod::GET, "", std::move(uri), "", std::nullopt, {}};
}

[[nodiscard]] Bytes Encode(const std::vector<CoreRequest>& requests, std::size_t maxBytes = NO_LIMIT) {
    return CoreRequestsEncoding::Encode(requests, maxBytes).bytes;
}

TEST(CoreRequestsEncodingTest, EveryStoredFieldReadsBackAndNoCallback) {
    const std::vector<CoreRequest> written{Keepable(), Plain("http://127.0.0.1/whole")};
    const auto read = CoreRequestsEncoding::Decode(Encode(written));
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].method, written[i].method);
        EXPECT_EQ(read[i].endpoint, written[i].endpoint);
        EXPECT_EQ(read[i].uri, written[i].uri);
        EXPECT_EQ(read[i].postData, written[i].postData);
        EXPECT_EQ(read[i].shouldCacheRequests, written[i].shouldCacheRequests);
        EXPECT_EQ(read[i].authPayload, written[i].authPayload);
        ASSERT_EQ(read[i].requestHeaders.size(), written[i].requestHeaders.size());
        for (std::size_t h = 0; h < read[i].requestHeaders.size(); ++h) {
            EXPECT_EQ(read[i].requestHeaders[h].requestHeaderType, written[i].requestHeaders[h].requestHeaderType);
            EXPECT_EQ(read[i].requestHeaders[h].requestValue, written[i].requestHeaders[h].requestValue);
            EXPECT_EQ(read[i].requestHeaders[h].credential, written[i].requestHeaders[h].credential);
        }
        EXPECT_FALSE(read[i].successCallback);
        EXPECT_FALSE(read[i].errorCallback);
    }
}

TEST(CoreRequestsEncodingTest, OnlyTheLeadingRequestsThatFitAreEncoded) {
    const std::vector<CoreRequest> requests{Plain("first"), Plain("second"), Plain("third")};
    const std::size_t twoFit = Encode({requests[0], requests[1]}).size();
    const auto encoded = CoreRequestsEncoding::Encode(requests, twoFit);
    EXPECT_EQ(encoded.count, 2u);
    const auto read = CoreRequestsEncoding::Decode(encoded.bytes);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].uri, "second");
}

TEST(CoreRequestsEncodingTest, AnEmptyListAndTrailingZerosReadBack) {
    Bytes bytes = Encode({});
    EXPECT_TRUE(CoreRequestsEncoding::Decode(bytes).empty());
    bytes = Encode({Plain("padded")});
    bytes.resize(bytes.size() + 64, 0);  // a writer's buffer may be longer than its list
    EXPECT_EQ(CoreRequestsEncoding::Decode(bytes).at(0).uri, "padded");
}

TEST(CoreRequestsEncodingTest, APayloadWithAContainerIsRefused) {
    CoreRequest request = Plain("nested");
    request.authPayload = JsonObject{{"list", Utils::JsonArray{1, 2}}};
    EXPECT_THROW(static_cast<void>(Encode({request})), ArgumentException);
}

// One GET to "u" with the payload {"k": true}; the offsets of its fields follow.
[[nodiscard]] Bytes Reference() {
    CoreRequest request = Plain("u");
    request.authPayload = JsonObject{{"k", true}};
    return Encode({request});
}
constexpr std::size_t VERSION_AT = 4;
constexpr std::size_t COUNT_AT = 5;
constexpr std::size_t METHOD_AT = 9;
constexpr std::size_t KEEPABLE_AT = 27;
constexpr std::size_t VALUE_KIND_AT = 38;

struct Damage {
    const char* name;
    std::size_t at;
    std::uint8_t value;
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class CoreRequestsEncodingDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(CoreRequestsEncodingDamageTest, FailsToDecode) {
    Bytes bytes = Reference();
    ASSERT_EQ(bytes.size(), VALUE_KIND_AT + 1);
    bytes[GetParam().at] = GetParam().value;
    EXPECT_THROW(static_cast<void>(CoreRequestsEncoding::Decode(bytes)), FormatException);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreRequestsEncodingDamageTest,
                         testing::Values(Damage{"OtherForm", 0, 'X'}, Damage{"OtherVersion", VERSION_AT, 2},
                                         Damage{"CountBeyondTheData", COUNT_AT, 0xFF},
                                         Damage{"UnknownMethod", METHOD_AT, 6},
                                         Damage{"FlagNotZeroOrOne", KEEPABLE_AT, 2},
                                         Damage{"UnknownValueKind", VALUE_KIND_AT, 8}));

TEST(CoreRequestsEncodingTest, EveryCutShortListFailsToDecode) {
    const Bytes bytes = Reference();
    ASSERT_NO_THROW(static_cast<void>(CoreRequestsEncoding::Decode(bytes)));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(static_cast<void>(CoreRequestsEncoding::Decode({bytes.data(), size})), FormatException);
    }
}

}  // namespace
}  // namespace ZRCore::CoreRequests
