#include <string_view>

#include <gtest/gtest.h>

#include "sdk/base/Encoding/TextReplace.h"

namespace ZRCore::Utils {
namespace {

struct Case {
    std::string_view text;
    std::string_view from;
    std::string_view to;
    std::string_view expected;
};

TEST(TextReplaceTest, ReplacesEveryOccurrenceOnce) {
    const Case cases[] = {
        {"a{b}c{d}", "{", "(", "a(b}c(d}"},
        {"xx", "x", "xx", "xxxx"},       // what was put in is not searched again
        {"aaaa", "aa", "b", "bb"},       // left to right, without overlaps
        {"one two", "two", "", "one "},  // removal
        {"nothing here", "#", "!", "nothing here"},
        {"", "x", "y", ""},
        {"keep", "", "y", "keep"},  // an empty from changes nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextReplace::All(std::string(c.text), c.from, c.to), c.expected) << c.text << " / " << c.from;
}

}  // namespace
}  // namespace ZRCore::Utils
