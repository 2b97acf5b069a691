/*
 * Checks the helpers that make a new rectangle, given as x, y, width and height, from an old one.
 */
#include <gtest/gtest.h>

#include "kit/Extensions/RectExt.h"

namespace ZRGameplay {
namespace {
using engine::Rect;

TEST(RectExtTest, NewRectanglesFromPlacesSizesAndMargins) {
    const Rect rect{1, 2, 3, 4};
    EXPECT_EQ(RectExt::Set(rect, {5, 6}, {7, 8}), (Rect{5, 6, 7, 8}));
    // The size is the second corner less the first: 2 - 5 = -3 and 10 - 6 = 4. A negative width is
    // kept, and the corners are not swapped.
    EXPECT_EQ(RectExt::SetBetween(rect, {5, 6}, {2, 10}), (Rect{5, 6, -3, 4}));
    EXPECT_EQ(RectExt::SetPosition(rect, {9, 9}), (Rect{9, 9, 3, 4}));
    EXPECT_EQ(RectExt::SetSize(rect, {1, 1}), (Rect{1, 2, 1, 1}));
    EXPECT_EQ(RectExt::ScaleBy(rect, 1), (Rect{0, 1, 5, 6}));
    // A margin applies on both sides: x becomes 1 - 1 = 0 with width 3 + 2 = 5, while -1 shrinks
    // the height to 4 - 2 = 2.
    EXPECT_EQ(RectExt::ScaleBy(rect, 1, -1), (Rect{0, 3, 5, 2}));
    EXPECT_EQ(RectExt::ShiftBy(rect, -1, 2), (Rect{0, 4, 3, 4}));
}

TEST(RectExtTest, IncludeAnswersTheSmallestRectangleHoldingBoth) {
    EXPECT_EQ(RectExt::Include({0, 0, 1, 1}, {2, 2, 1, 1}), (Rect{0, 0, 3, 3}));
    EXPECT_EQ(RectExt::Include({0, 0, 10, 10}, {2, 2, 1, 1}), (Rect{0, 0, 10, 10}));
    // x runs from -3 to 2 + 1 = 3 and y from -1 to 4 + 1 = 5, so both sizes are 6.
    EXPECT_EQ(RectExt::Include({2, -1, 1, 1}, {-3, 4, 1, 1}), (Rect{-3, -1, 6, 6}));
}

}  // namespace
}  // namespace ZRGameplay
