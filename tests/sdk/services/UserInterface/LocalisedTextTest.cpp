// The widgets' texts before localisation has started, and a faulty format from the tables, which
// must reach the widget as text rather than as an exception.

#include <gtest/gtest.h>

#include "sdk/services/UserInterface/LocalisedText.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRUserInterface {
namespace {

TEST(LocalisedTextTest, BeforeLocalisationStartsAKeyStandsForItsText) {
    EXPECT_EQ(LocalisedText::Get("RatingWidget.Title"), "RatingWidget.Title");
    EXPECT_EQ(LocalisedText::Format("Score {0} of {1}", 7, 10), "Score 7 of 10");
}

TEST(LocalisedTextTest, AFaultyFormatIsLoggedAndShownUnformatted) {
    const zrtest::SdkLogCapture log;
    EXPECT_EQ(LocalisedText::Format("Score {0", 7), "Score {0");
    EXPECT_EQ(LocalisedText::Format("Score {1}", 7), "Score {1}");
    EXPECT_EQ(log.Count("is not a valid format"), 2);
    EXPECT_TRUE(log.Contains("The localised text 'Score {0' is not a valid format: "));
}

}  // namespace
}  // namespace ZRUserInterface
