#include <gtest/gtest.h>

#include "sdk/settings/LeaderboardSettings.h"
#include "sdk/settings/PrizeBoxSettings.h"
#include "sdk/settings/UpgradeSettings.h"

namespace ZRVorna {
namespace {

TEST(MetaGameSettingsTest, NewObjectsHoldTheirNonZeroDefaults) {
    const UpgradeSettings upgrade;
    const PrizeBoxSettings prizeBox;
    const LeaderboardSettings leaderboard;

    EXPECT_EQ(upgrade.cost.numberOfUpgradesUnaffordableBeforeFreeOffer, -1);
    EXPECT_EQ(upgrade.cost.attemptsWhilstAvailableBeforeUpgradeHint, -1);
    EXPECT_TRUE(upgrade.cost.forceUpgradeOnHint);
    EXPECT_EQ(upgrade.cost.freeUpgradeAfterUpgradingChance, 100);
    EXPECT_EQ(upgrade.value.maxValue, -1.0f);
    EXPECT_EQ(upgrade.order, -1);
    EXPECT_EQ(prizeBox.prizeOrderScalar, 1.0f);
    EXPECT_EQ(leaderboard.topPlayerScore, 50000);
    EXPECT_EQ(leaderboard.totalPlayers, 10000);
    EXPECT_EQ(leaderboard.scoreMultiplier, 10.0f);
    EXPECT_FALSE(leaderboard.enabled);
}

}  // namespace
}  // namespace ZRVorna
