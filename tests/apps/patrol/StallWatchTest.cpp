// When an autoplay run counts as stalled: only a completed level or a rising progress bar is
// progress.

#include <gtest/gtest.h>

#include "apps/patrol/StallWatch.h"

namespace {

TEST(StallWatchTest, StallsOnceTheLimitPassesWithoutProgress) {
    StallWatch watch(10.0f);
    EXPECT_FALSE(watch.Stalled(9.9f, 0, 0.0f));
    EXPECT_TRUE(watch.Stalled(10.0f, 0, 0.0f));
}

TEST(StallWatchTest, ARisingBarOrACompletedLevelStartsTheLimitAgain) {
    StallWatch watch(10.0f);
    EXPECT_FALSE(watch.Stalled(8.0f, 0, 0.4f));
    EXPECT_FALSE(watch.Stalled(17.0f, 0, 0.4f));
    // The bar empties as the level completes: the completion is the progress.
    EXPECT_FALSE(watch.Stalled(17.5f, 1, 0.0f));
    EXPECT_FALSE(watch.Stalled(27.0f, 1, 0.0f));
    EXPECT_TRUE(watch.Stalled(27.5f, 1, 0.0f));
}

TEST(StallWatchTest, AFallingBarIsNoProgress) {
    StallWatch watch(10.0f);
    EXPECT_FALSE(watch.Stalled(5.0f, 0, 0.5f));
    EXPECT_FALSE(watch.Stalled(9.0f, 0, 0.2f));
    EXPECT_TRUE(watch.Stalled(15.0f, 0, 0.2f));
}

}  // namespace
