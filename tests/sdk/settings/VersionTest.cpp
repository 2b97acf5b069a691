/*
 * Checks how version texts parse and order. One parameterized suite compares a fixed application
 * version with minimums, a plain test covers absent components and leading zeros, and another
 * suite feeds texts that must give no version.
 */
#include <optional>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "sdk/settings/Version.h"

namespace ZRFirebase {
namespace {

constexpr std::string_view APP_VERSION = "2.0.6.4408";

struct Comparison {
    std::string_view minimum;
    bool appIsOlder;  // the upgrade is asked for
};

// GoogleTest finds this through the parameter's namespace, so a failure shows the minimum as text
// instead of the struct's bytes.
void PrintTo(const Comparison& comparison, std::ostream* out) { *out << comparison.minimum; }

class VersionComparisonTest : public testing::TestWithParam<Comparison> {};

TEST_P(VersionComparisonTest, TheApplicationIsOlderOnlyWhenAComponentInOrderIsLower) {
    const std::optional<Version> app = Version::Parse(APP_VERSION);
    const std::optional<Version> minimum = Version::Parse(GetParam().minimum);
    // Stops the test here, since the next line dereferences both optionals.
    ASSERT_TRUE(app && minimum);
    EXPECT_EQ(*app < *minimum, GetParam().appIsOlder);
}

// The first component that differs decides: 2 beats 1 in "1.99.99.99999" whatever follows, and 2
// is below 10 in "10.0" because components compare as numbers, not as text.
INSTANTIATE_TEST_SUITE_P(AgainstTheBuiltVersion, VersionComparisonTest,
                         testing::Values(Comparison{"2.0.6", false},  // an absent revision is the lowest
                                         Comparison{"2.0.6.4408", false}, Comparison{"2.0.6.4409", true},
                                         Comparison{"2.0.7", true}, Comparison{"2.1", true},
                                         Comparison{"1.99.99.99999", false}, Comparison{"10.0", true}));

TEST(VersionTest, AnAbsentComponentIsLowerThanAnyPresentOne) {
    EXPECT_LT(*Version::Parse("2.0"), *Version::Parse("2.0.0"));
    EXPECT_LT(*Version::Parse("2.0.0"), *Version::Parse("2.0.0.0"));
    EXPECT_EQ(*Version::Parse("02.00"), *Version::Parse("2.0"));
}

class InvalidVersionTest : public testing::TestWithParam<std::string_view> {};

TEST_P(InvalidVersionTest, IsNotAVersion) { EXPECT_FALSE(Version::Parse(GetParam())); }

// Two to four components are accepted, so "2" and "2.0.6.4408.1" fail; 2147483648 is one more than
// a signed 32-bit integer holds.
INSTANTIATE_TEST_SUITE_P(Texts, InvalidVersionTest,
                         testing::Values("", "2", "2.0.6.4408.1", "2..6", "2.0.", ".2.0", "2.-1", "2.+1", "2.0 ",
                                         " 2.0", "2.x", "v2.0", "2.2147483648", "2,0"));

}  // namespace
}  // namespace ZRFirebase
