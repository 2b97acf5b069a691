/*
 * Checks MD5 digests, written as upper-case hexadecimal, against the RFC 1321 suite, and pins how
 * text outside ASCII is reduced before it is hashed.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "sdk/services/Crypto/Encryption.h"

namespace ZRCore::Utils {
namespace {

struct Case {
    std::string_view input;
    std::string_view digest;
};

TEST(EncryptionTest, Md5MatchesTheRfc1321SuiteInUpperCase) {
    const Case suite[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Case& c : suite) {
        // Names the input of a failing case, since the comparison below prints only the two
        // digests.
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Encryption::CalculateMD5Hash(c.input), c.digest);
    }
}

TEST(EncryptionTest, CharactersAboveAsciiAreHashedAsQuestionMarks) {
    EXPECT_EQ(Encryption::CalculateMD5Hash("caf\xC3\xA9"), "333027B148FC48B3494F9B895F9C857A");  // MD5 of "caf?"
    // Four bytes, again one character and one "?". A replacement made per UTF-16 unit would give
    // two, as this character needs a surrogate pair there.
    EXPECT_EQ(Encryption::CalculateMD5Hash("\xF0\x9F\x9A\x93"), Encryption::CalculateMD5Hash("?"));
}

}  // namespace
}  // namespace ZRCore::Utils
