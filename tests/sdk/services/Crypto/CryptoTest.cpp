#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "sdk/services/Crypto/Crypto.h"

namespace ZRCore::Utils {
namespace {

struct Case {
    std::string name;
    std::string key;
    std::string data;
    std::string_view mac;  // Base64
};

// RFC 4231 cases 3, 4, 6 and 7 key or sign bytes above 0x7F, which the signature's ASCII rule
// turns into "?", so the long-key case here has an ASCII key; its value comes from an
// independent HMAC implementation.
TEST(CryptoTest, HmacSha256MatchesKnownValues) {
    const Case cases[] = {
        {"RFC 4231 case 1", std::string(20, '\x0b'), "Hi There", "sDRMYdjbOFNcqK/OrwvxK4gdwgDJgz2nJuk3bC4yz/c="},
        {"RFC 4231 case 2", "Jefe", "what do ya want for nothing?", "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM="},
        {"empty key and message", "", "", "thNnmggU2ex3L5XXeMNfxf8Wl8STcVZTxscSFEKSxa0="},
        {"key longer than a block", std::string(131, 'K'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "cqtCodhF+aV81CsSBsA1uUfxLLHBhkEjvbCgbCJfAVE="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Crypto::GetHMAC(c.key, c.data), c.mac);
    }
}

TEST(CryptoTest, KeyAndDataAreSignedAsTheirAsciiBytes) {
    EXPECT_EQ(Crypto::GetHMAC("cl\xC3\xA9", "d\xC3\xA4t\xF0\x9F\x9A\x93"), Crypto::GetHMAC("cl?", "d?t?"));
}

}  // namespace
}  // namespace ZRCore::Utils
