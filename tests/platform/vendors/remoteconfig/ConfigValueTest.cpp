// The service's conversions of a stored text to bool, double and 64-bit integer.

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/vendors/remoteconfig/ConfigValue.h"

namespace vendors::remoteconfig {
namespace {

// Each column is expected on its own, since the three conversions need not agree: "yes" is true as
// a bool but 0 as a double and as an integer.
struct Conversion {
    std::string text;
    bool boolean;
    double number;
    std::int64_t whole;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Conversion. A failing row is then named by its quoted text, which also makes the empty one and
// the leading space visible.
void PrintTo(const Conversion& conversion, std::ostream* out) { *out << '"' << conversion.text << '"'; }

class ConfigValueTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ConfigValueTest, ConvertsTheWholeTextOrAnswersZero) {
    const Conversion& expected = GetParam();
    const ConfigValue value(expected.text);
    EXPECT_EQ(value.AsText(), expected.text);
    EXPECT_EQ(value.AsBool(), expected.boolean);
    EXPECT_DOUBLE_EQ(value.AsDouble(), expected.number);
    EXPECT_EQ(value.AsLong(), expected.whole);
}

// A fraction is cut towards zero for the integer, so -3.75 gives -3 and not -4, while text that is
// only partly a number gives 0: "12abc" is not read as 12. The largest 64-bit integer must come
// back exactly, which a detour through double would spoil, as the nearest double is one higher.
INSTANTIATE_TEST_SUITE_P(Texts, ConfigValueTest,
                         ::testing::Values(Conversion{"", false, 0.0, 0}, Conversion{"1", true, 1.0, 1},
                                           Conversion{"TRUE", true, 0.0, 0}, Conversion{"yes", true, 0.0, 0},
                                           Conversion{"false", false, 0.0, 0}, Conversion{"-42", false, -42.0, -42},
                                           Conversion{"9223372036854775807", false, 9.2233720368547758e18, INT64_MAX},
                                           Conversion{"3.75", false, 3.75, 3}, Conversion{"-3.75", false, -3.75, -3},
                                           Conversion{"1e30", false, 1e30, 0},  // no 64-bit whole part
                                           Conversion{"12abc", false, 0.0, 0}, Conversion{" 7", false, 0.0, 0},
                                           Conversion{"{\"a\":1}", false, 0.0, 0}));

}  // namespace
}  // namespace vendors::remoteconfig
