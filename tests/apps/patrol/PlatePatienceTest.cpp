/*
 * Checks how long the aim may stay on one plate before that plate is given up, and when it may be
 * aimed at again. The tests pass the time in as a number that rises from call to call, so nothing
 * waits on a real clock.
 */
#include <gtest/gtest.h>

#include "apps/patrol/PlatePatience.h"

namespace {

constexpr float PATIENCE = PlatePatience::PATIENCE_SECONDS;
constexpr float GIVEN_UP = PlatePatience::GIVEN_UP_SECONDS;

TEST(PlatePatienceTest, APlateAimedAtTooLongIsGivenUpForAWhile) {
    PlatePatience patience;
    EXPECT_TRUE(patience.KeepAiming("AB 1234", 0.0f));
    EXPECT_TRUE(patience.KeepAiming("AB 1234", PATIENCE)) << "patience lasts its whole time";
    EXPECT_FALSE(patience.KeepAiming("AB 1234", PATIENCE + 0.1f));
    EXPECT_TRUE(patience.GivenUp("AB 1234", PATIENCE + 0.1f));
    EXPECT_FALSE(patience.GivenUp("CD 5678", PATIENCE + 0.1f)) << "only that plate";
    EXPECT_FALSE(patience.GivenUp("AB 1234", PATIENCE + 0.1f + GIVEN_UP)) << "it may be tried again later";
    EXPECT_TRUE(patience.KeepAiming("AB 1234", PATIENCE + 0.1f + GIVEN_UP)) << "with patience afresh";
}

TEST(PlatePatienceTest, AimingAtAnotherPlateStartsPatienceAfresh) {
    PlatePatience patience;
    EXPECT_TRUE(patience.KeepAiming("AB 1234", 0.0f));
    EXPECT_TRUE(patience.KeepAiming("CD 5678", PATIENCE - 1.0f));
    // Counted from the first aim at 0 this would be one second too long; it passes because the
    // plate in between reset the start.
    EXPECT_TRUE(patience.KeepAiming("AB 1234", PATIENCE + 1.0f)) << "its time began again when the aim came back";
    EXPECT_FALSE(patience.GivenUp("AB 1234", PATIENCE + 1.0f));
}

}  // namespace
