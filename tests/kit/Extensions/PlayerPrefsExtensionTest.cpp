/*
 * Checks 64-bit integers and booleans kept in the player preferences. A long is stored as its
 * decimal text and read back by parsing it, while true is stored as the integer 1. Reads answer
 * the caller's default when the key is missing, and GetLong also does so when the text is not a
 * whole number in range.
 */
#include "kit/Extensions/PlayerPrefsExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/PlayerPrefs.h"

namespace ZRGameplay {
namespace {

// Differs from the other expected numbers, so a result of 77 can only be the fallback.
constexpr std::int64_t DEFAULT = 77;

struct LongCase {
    std::optional<std::string> stored;  // none: the key is missing
    std::int64_t expected;
};

class GetLongTest : public ::testing::TestWithParam<LongCase> {};

TEST_P(GetLongTest, OnlyAWholeDecimalIntegerIsRead) {
    // The case without text writes nothing and relies on the key being unset.
    if (GetParam().stored) engine::PlayerPrefs::SetString("key", *GetParam().stored);
    EXPECT_EQ(PlayerPrefsExtension::GetLong("key", DEFAULT), GetParam().expected);
}

// The last two texts sit on either side of the 64-bit limit: one past the maximum gives the
// default, not a clamped value. A plain strtoll would read 12 from both "12x" and " 12", which are
// refused here.
INSTANTIATE_TEST_SUITE_P(Texts, GetLongTest,
                         ::testing::Values(LongCase{std::nullopt, DEFAULT}, LongCase{"", DEFAULT},
                                           LongCase{"abc", DEFAULT}, LongCase{"-42", -42}, LongCase{"12x", DEFAULT},
                                           LongCase{" 12", DEFAULT},
                                           LongCase{"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                                           LongCase{"9223372036854775808", DEFAULT}));

TEST(PlayerPrefsExtensionTest, LongsAndBoolsRoundTrip) {
    // The minimum is the harder end, as its magnitude does not fit in a positive 64-bit integer.
    PlayerPrefsExtension::SetLong("long", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(engine::PlayerPrefs::GetString("long"), "-9223372036854775808");
    EXPECT_EQ(PlayerPrefsExtension::GetLong("long", DEFAULT), std::numeric_limits<std::int64_t>::min());

    PlayerPrefsExtension::SetBool("bool", true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bool"), 1);
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("bool", false));
    PlayerPrefsExtension::SetBool("bool", false);
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("bool", true));
}

TEST(PlayerPrefsExtensionTest, GetBoolIsTrueOnlyForExactlyOne) {
    engine::PlayerPrefs::SetInt("two", 2);
    // The default is true, so false shows that the stored 2 was read and judged, not replaced by
    // the default.
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("two", true));
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("missing", true));
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("missing", false));
}

}  // namespace
}  // namespace ZRGameplay
