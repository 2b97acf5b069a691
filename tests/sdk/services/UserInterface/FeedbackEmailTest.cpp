// The feedback e-mail's escaping: UTF-8 percent-encoding with spaces as "%20", never "+".

#include <string>

#include <gtest/gtest.h>

#include "sdk/services/UserInterface/FeedbackEmail.h"

namespace ZRUserInterface {
namespace {

// Escaping works on bytes, not characters: the accented letter in the last case is two bytes in
// UTF-8 and becomes two escapes, %C3%A9.
TEST(FeedbackEmailTest, EscapesEverythingButTheUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& testCase : {Case{"Patrol feedback", "Patrol%20feedback"}, Case{"a+b", "a%2Bb"},
                                 Case{"Az09-._~", "Az09-._~"}, Case{"id: 7&x=1?", "id%3A%207%26x%3D1%3F"},
                                 Case{"line\nnext", "line%0Anext"}, Case{"caf\xC3\xA9", "caf%C3%A9"}}) {
        EXPECT_EQ(FeedbackEmail::Escape(testCase.text), testCase.escaped) << testCase.text;
    }
}

// The "@" of the recipient stays as it is, while the colon in the body becomes %3A. The "?" and
// "&" that divide the link are added unescaped, so the same signs inside a subject or body must be
// escaped.
TEST(FeedbackEmailTest, TheLinkEscapesSubjectAndBodyButNotTheRecipient) {
    EXPECT_EQ(FeedbackEmail::BuildLink("help@maker.example", "Hi there", "Install id: 42"),
              "mailto:help@maker.example?subject=Hi%20there&body=Install%20id%3A%2042");
}

}  // namespace
}  // namespace ZRUserInterface
