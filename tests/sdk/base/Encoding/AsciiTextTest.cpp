#include <string_view>

#include <gtest/gtest.h>

#include "sdk/base/Encoding/AsciiText.h"

namespace ZRCore::Utils {
namespace {

struct Case {
    std::string_view utf8;
    std::string_view ascii;
};

TEST(AsciiTextTest, EveryCharacterAboveAsciiBecomesOneQuestionMark) {
    const Case cases[] = {
        {"plain text 0-9 ~", "plain text 0-9 ~"},
        {"caf\xC3\xA9", "caf?"},               // two-byte character
        {"\xE2\x82\xAC 5", "? 5"},             // three-byte character
        {"\xF0\x9F\x9A\x93!", "?!"},           // four-byte character
        {"a\xC3\xA9\xE2\x82\xAC z", "a?? z"},  // neighbours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(AsciiText::FromUtf8(c.utf8), c.ascii);
    }
}

TEST(AsciiTextTest, EachByteOfAMalformedSequenceBecomesOneQuestionMark) {
    const Case cases[] = {
        {"\x80!", "?!"},               // a continuation byte without a lead
        {"a\xC3", "a?"},               // cut short at the end
        {"\xC3!", "?!"},               // lead followed by ASCII
        {"\xC0\xAF", "??"},            // overlong form
        {"\xED\xA0\x80", "???"},       // surrogate
        {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ascii);
        EXPECT_EQ(AsciiText::FromUtf8(c.utf8), c.ascii);
    }
}

}  // namespace
}  // namespace ZRCore::Utils
