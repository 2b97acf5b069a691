// A credential belongs to one server: it is found for an address of that server alone, and it
// follows its owner to a new server.

#include "sdk/services/CoreRequests/CoreRequestCredentials.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace ZRCore::CoreRequests {
namespace {

TEST(CoreRequestCredentialsTest, TheServerOfAnAddressIsItsSchemeHostAndPort) {
    const struct {
        const char* address;
        const char* server;
    } cases[] = {
        {"https://Live.Example:8443/get_country?x=1", "https://live.example:8443"},
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000"},
        {"https://[::1]:80#part", "https://[::1]:80"},
        // What would look like the live server while it connects to the host after the "@".
        {"https://live.example@elsewhere.example/", ""},
        {"live.example/get_country", ""},
        {"https:///path", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CoreRequestCredentials::ServerOf(c.address), c.server) << c.address;
}

TEST(CoreRequestCredentialsTest, ACredentialIsFoundOnlyForItsOwnServer) {
    ASSERT_TRUE(CoreRequestCredentials::Set("lookup", "secret", "https://live.example"));
    EXPECT_EQ(CoreRequestCredentials::FindFor("lookup", "https://live.example/get_country"), "secret");
    for (const char* elsewhere : {"https://other.example/get_country", "http://live.example/get_country",
                                  "https://live.example:444/", "https://live.example@other.example/", "no address"}) {
        EXPECT_EQ(CoreRequestCredentials::FindFor("lookup", elsewhere), std::nullopt) << elsewhere;
        EXPECT_TRUE(CoreRequestCredentials::BelongsElsewhere("lookup", elsewhere)) << elsewhere;
    }
    EXPECT_FALSE(CoreRequestCredentials::BelongsElsewhere("never set", "https://other.example/"));

    CoreRequestCredentials::MoveToServer("lookup", "https://other.example/");
    EXPECT_EQ(CoreRequestCredentials::FindFor("lookup", "https://other.example/get_country"), "secret");
    EXPECT_EQ(CoreRequestCredentials::FindFor("lookup", "https://live.example/get_country"), std::nullopt);
}

TEST(CoreRequestCredentialsTest, ACredentialWithoutAServerIsRefused) {
    // A name no other test sets: credentials stay for the process.
    EXPECT_FALSE(CoreRequestCredentials::Set("refused", "secret", "live.example"));
    EXPECT_EQ(CoreRequestCredentials::Find("refused"), std::nullopt);
}

}  // namespace
}  // namespace ZRCore::CoreRequests
