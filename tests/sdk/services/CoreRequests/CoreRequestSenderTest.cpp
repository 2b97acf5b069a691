/*
 * Checks what a request turns into before it is sent, without any network: the names of its
 * headers, its full address, and whether it can be sent at all. FullAddress and Problem are static
 * and work on a finished request, so a table row is a complete case and no state passes between
 * tests. Address rows hold the parts and the test builds the request from them; problem rows hold
 * a ready request made by a helper whose defaults can be sent.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "sdk/services/CoreRequests/CoreRequestSender.h"

namespace ZRCore::CoreRequests {
namespace {

using Utils::JsonArray;
using Utils::JsonObject;

// Each row passes the custom name as well, so the table also shows that it is ignored for the
// standard kinds. A value past the last kind gets no name, not the custom one.
TEST(CoreRequestHeaderTest, TheNameComesFromTheKindOrTheCustomName) {
    const struct {
        RequestHeader kind;
        const char* name;
    } cases[] = {{RequestHeader::USER_AGENT, "User-Agent"},
                 {RequestHeader::ACCEPT, "Accept"},
                 {RequestHeader::CONTENT_TYPE, "Content-Type"},
                 {RequestHeader::AUTHORIZATION, "Authorization"},
                 {RequestHeader::ACCEPT_LANGUAGE, "Accept-Language"},
                 {RequestHeader::COOKIE, "Cookie"},
                 {RequestHeader::REFERER, "Referer"},
                 {RequestHeader::CUSTOM_HEADER, "custom"},
                 {static_cast<RequestHeader>(8), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CoreRequestHeader(c.kind, "value", "custom").requestHeaderType, c.name);
    }
}

struct AddressCase {
    const char* name;
    RequestMethod method;
    std::string endpoint;
    // No payload and an empty table differ: the first leaves the address as it is, the second
    // still adds a bare "?".
    std::optional<JsonObject> payload;
    std::string expected;
};
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class CoreRequestSenderAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(CoreRequestSenderAddressTest, FullAddress) {
    const auto& c = GetParam();
    const CoreRequest request(c.method, c.endpoint, "http://host/api", "", c.payload, {});
    EXPECT_EQ(CoreRequestSender::FullAddress(request), c.expected);
    EXPECT_EQ(request.uri, "http://host/api");  // sent again later, it goes to the same address
}

// The query keeps the order in which the table was written and escapes names and values, so
// "x&y=z" cannot split into two parameters. Floats are cut to seven digits, 1234567.9 becoming
// 1234568, while the 64-bit integer is written in full. A POST leaves its payload out of the
// address.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreRequestSenderAddressTest,
    testing::Values(
        AddressCase{"BaseAddressAlone", RequestMethod::GET, "", std::nullopt, "http://host/api"},
        AddressCase{"Endpoint", RequestMethod::GET, "/get_country", std::nullopt, "http://host/api/get_country"},
        AddressCase{"QueryInTableOrder", RequestMethod::GET, "/e",
                    JsonObject{{"a b", "x&y=z"}, {"n", 5}, {"t", true}, {"z", nullptr}, {"f", 2.5f}},
                    "http://host/api/e?a%20b=x%26y%3Dz&n=5&t=True&z=null&f=2.5"},
        AddressCase{"NumbersInTheSystemsTextForm", RequestMethod::GET, "/e",
                    JsonObject{{"small", 1e-5}, {"float", 1234567.9f}, {"big", std::int64_t{1} << 40}},
                    "http://host/api/e?small=1E-05&float=1234568&big=1099511627776"},
        AddressCase{"EmptyTable", RequestMethod::GET, "/e", JsonObject{}, "http://host/api/e?"},
        AddressCase{"NoQueryButForGet", RequestMethod::POST, "/e", JsonObject{{"n", 5}}, "http://host/api/e"}));

struct ProblemCase {
    const char* name;
    CoreRequest request;
    bool refused;
};
void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }

class CoreRequestSenderProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(CoreRequestSenderProblemTest, RefusesWhatCouldNeverBeSent) {
    // Problem answers with a text that is empty when the request can be sent. Only that is
    // compared, so the wording may change freely.
    EXPECT_EQ(!CoreRequestSender::Problem(GetParam().request).empty(), GetParam().refused);
}

// The defaults give a request that can be sent with GET, POST or PUT, so a refused row differs in
// just the one thing it is about.
[[nodiscard]] CoreRequest Request(RequestMethod method, std::string uri = "http://host",
                                  std::vector<CoreRequestHeader> headers = {},
                                  std::optional<JsonObject> payload = std::nullopt) {
    // The request takes the payload before the headers, the reverse of this helper's parameters.
    return {method, "/e", std::move(uri), "body", std::move(payload), std::move(headers)};
}

// A line break in a header value would end that header and start another, so it is refused. A list
// inside the payload is refused too, while the simple values in the address cases above are
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreRequestSenderProblemTest,
    testing::Values(
        ProblemCase{"Get", Request(RequestMethod::GET), false},
        ProblemCase{"Post", Request(RequestMethod::POST), false},
        ProblemCase{"Put", Request(RequestMethod::PUT), false},
        ProblemCase{"Delete", Request(RequestMethod::DELETE), true},
        ProblemCase{"Head", Request(RequestMethod::HEAD), true},
        ProblemCase{"Patch", Request(RequestMethod::PATCH), true},
        ProblemCase{"MethodOutOfRange", Request(static_cast<RequestMethod>(9)), true},
        ProblemCase{"NoBaseAddress", Request(RequestMethod::GET, ""), true},
        ProblemCase{"CustomHeaderWithoutName",
                    Request(RequestMethod::GET, "http://host", {CoreRequestHeader(RequestHeader::CUSTOM_HEADER, "v")}),
                    true},
        ProblemCase{"LineBreakInValue",
                    Request(RequestMethod::GET, "http://host",
                            {CoreRequestHeader(RequestHeader::COOKIE, "a\r\nX-Injected: 1")}),
                    true},
        // Known only when sent: a credential may be set later in the start-up.
        ProblemCase{"CredentialNotSetYet",
                    Request(RequestMethod::GET, "http://host",
                            {CoreRequestHeader::Credential(RequestHeader::CUSTOM_HEADER, "unset", "password")}),
                    false},
        ProblemCase{"ContainerInPayload",
                    Request(RequestMethod::GET, "http://host", {}, JsonObject{{"list", JsonArray{1}}}), true}));

}  // namespace
}  // namespace ZRCore::CoreRequests
