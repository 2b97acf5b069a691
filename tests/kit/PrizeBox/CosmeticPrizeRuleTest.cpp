/*
 * Checks when the prize box may give a cosmetic, by counting opened chests and asking
 * CosmeticPrizeRule after each one. The first cosmetic waits for its own threshold, and later ones
 * for an interval counted from the last cosmetic. The count and the first-item flag are kept in
 * the prize box's saved data, so they outlast a single pop-up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/CosmeticPrizeRule.h"
#include "tests/kit/PrizeBox/PrizeBoxFixture.h"

namespace {

using ZRGameplay::CosmeticPrizeRule;

struct RuleCase {
    const char* name;
    int firstCosmeticUnlock;
    // Chests from one cosmetic to the next once the first was given; 0 and 1 both mean every
    // chest.
    int forceCosmeticAfterX;
    std::vector<int> cosmeticChests;  // of the chests 1 to 12, opened one after another
};

class CosmeticPrizeRuleTest : public zrtest::PrizeBoxFixture, public testing::WithParamInterface<RuleCase> {};

// Each chest adds to the opened count before the rule is asked, as a tap does.
TEST_P(CosmeticPrizeRuleTest, TheFirstCosmeticComesAtItsChestAndLaterOnesAtTheForcedInterval) {
    Settings().firstCosmeticUnlock = GetParam().firstCosmeticUnlock;
    Settings().forceCosmeticAfterX = GetParam().forceCosmeticAfterX;
    std::vector<int> cosmetic;
    for (int chest = 1; chest <= 12; ++chest) {
        BucketPrizeBox::IncrementAndSetPrizeBoxChestIndex(1);
        // Asking changes state: a yes sets the opened count back to 0, so the rule is asked
        // exactly once per chest.
        if (CosmeticPrizeRule::AllowsCosmeticNow(Settings())) cosmetic.push_back(chest);
    }
    EXPECT_EQ(cosmetic, GetParam().cosmeticChests);
    EXPECT_TRUE(BucketPrizeBox::GetPrizeBoxFirstItemUnlocked(false));
}

// In the first row chest 3 brings the count to 3 and gives the first cosmetic; the count restarts,
// reaches 4 at chest 7 and again at chest 11. The next would be chest 15, past the twelve opened.
INSTANTIATE_TEST_SUITE_P(Intervals, CosmeticPrizeRuleTest,
                         testing::Values(RuleCase{"ThirdThenEveryFourth", 3, 4, {3, 7, 11}},
                                         RuleCase{"FirstThenEveryFifth", 1, 5, {1, 6, 11}},
                                         RuleCase{"ForcedAtZeroIsEveryChest", 5, 0, {5, 6, 7, 8, 9, 10, 11, 12}},
                                         RuleCase{
                                             "ForcedAtOneIsEveryChest", 2, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

class FirstCosmeticTest : public zrtest::PrizeBoxFixture {};

TEST_F(FirstCosmeticTest, TheFirstItemIsGivenOnceAcrossPopUps) {
    Settings().firstCosmeticUnlock = 2;
    // An interval far out of reach, so a second yes at a count of 2 could come only from the
    // first-item threshold being used again.
    Settings().forceCosmeticAfterX = 100;
    BucketPrizeBox::SetPrizeBoxChestIndex(2);
    EXPECT_TRUE(CosmeticPrizeRule::AllowsCosmeticNow(Settings()));
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxChestIndex(0), 0);
    BucketPrizeBox::SetPrizeBoxChestIndex(2);
    EXPECT_FALSE(CosmeticPrizeRule::AllowsCosmeticNow(Settings()));
    // A refusal leaves the count alone, so chests keep adding up towards the interval.
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxChestIndex(0), 2);
}

}  // namespace
