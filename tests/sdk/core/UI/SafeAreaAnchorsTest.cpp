/*
 * Checks the arithmetic that turns a safe area in pixels into anchors from 0 to 1, with edges that
 * can be left out and a banner height added at the bottom. It also covers input that gives no
 * anchors and the banner answers without an ads part.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/UI/SafeAreaAnchors.h"

namespace {

using ZRCore::UI::SafeAreaAnchors;

// A 1080 x 2400 phone with a 96 px unsafe band at the top and at the bottom.
constexpr float WIDTH = 1080.0f;
constexpr float HEIGHT = 2400.0f;
// The rectangle is x, y, width and height with y counted from the bottom: 96 / 2400 = 0.04 is the
// lower anchor and (96 + 2208) / 2400 = 0.96 the upper one.
constexpr engine::Rect NOTCHED{0.0f, 96.0f, 1080.0f, 2208.0f};

struct Case {
    const char* name;
    engine::Rect safeArea;
    // Empty braces keep all four edges on; an edge switched off stays at the screen border, 0 or
    // 1.
    SafeAreaAnchors::Edges edges;
    float bannerHeight;
    engine::Vector2 min;
    engine::Vector2 max;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SafeAreaAnchorsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SafeAreaAnchorsTest, FitsTheRectangleIntoTheSafeArea) {
    const Case& c = GetParam();
    const auto anchors = SafeAreaAnchors::Fit(WIDTH, HEIGHT, c.safeArea, c.edges, c.bannerHeight);
    ASSERT_TRUE(anchors.has_value());
    EXPECT_NEAR(anchors->min.x, c.min.x, 1e-6f);
    EXPECT_NEAR(anchors->min.y, c.min.y, 1e-6f);
    EXPECT_NEAR(anchors->max.x, c.max.x, 1e-6f);
    EXPECT_NEAR(anchors->max.y, c.max.y, 1e-6f);
}

// A 150 px banner adds 150 / 2400 = 0.0625 to the lower anchor, giving 0.1025, and leaves the top
// alone. The side insets give 54 / 1080 = 0.05 and (54 + 972) / 1080 = 0.95.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaAnchorsTest,
    ::testing::Values(Case{"AllEdges", NOTCHED, {}, 0.0f, {0.0f, 0.04f}, {1.0f, 0.96f}},
                      Case{"WithoutTop", NOTCHED, {.top = false}, 0.0f, {0.0f, 0.04f}, {1.0f, 1.0f}},
                      Case{"WithoutBottom", NOTCHED, {.bottom = false}, 0.0f, {0.0f, 0.0f}, {1.0f, 0.96f}},
                      Case{"AboveABanner", NOTCHED, {}, 150.0f, {0.0f, 0.04f + 150.0f / HEIGHT}, {1.0f, 0.96f}},
                      Case{"SideInsets", {54.0f, 0.0f, 972.0f, 2400.0f}, {}, 0.0f, {0.05f, 0.0f}, {0.95f, 1.0f}},
                      Case{"SideInsetsLeftOut",
                           {54.0f, 0.0f, 972.0f, 2400.0f},
                           {.left = false, .right = false},
                           0.0f,
                           {0.0f, 0.0f},
                           {1.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SafeAreaAnchorsFitTest, HasNoAnswerForAnUnusableScreen) {
    // A NaN compares false with everything, so a plain range check on the safe area could let it
    // through into the anchors.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(SafeAreaAnchors::Fit(WIDTH, 0.0f, NOTCHED, {}, 0.0f));
    EXPECT_FALSE(SafeAreaAnchors::Fit(0.0f, HEIGHT, NOTCHED, {}, 0.0f));
    EXPECT_FALSE(SafeAreaAnchors::Fit(WIDTH, HEIGHT, {0.0f, nan, 1080.0f, 2208.0f}, {}, 0.0f));
}

TEST(SafeAreaAnchorsFitTest, CountsNoBannerBeforeTheFacadeHasItsAdsPart) {
    EXPECT_FALSE(SafeAreaAnchors::CountsBanners(false));
    // Asking for banners makes no difference while there is no ads part, and the height is then
    // zero.
    EXPECT_FALSE(SafeAreaAnchors::CountsBanners(true));
    EXPECT_EQ(SafeAreaAnchors::BannersHeight(), 0.0f);
}

}  // namespace
