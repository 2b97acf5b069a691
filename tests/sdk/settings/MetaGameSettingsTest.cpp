/*
 * Pins two things about the settings for gameplay, leaderboards, object customisation, prize boxes
 * and upgrades: the values some new objects start with, and the key names the classes register, in
 * order. The two tests are independent and share no state. A changed default or a renamed, added
 * or moved key has to be matched here by hand, since the expected values are written out in full.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/settings/GameplaySettings.h"
#include "sdk/settings/LeaderboardSettings.h"
#include "sdk/settings/ObjectCustomisationSettings.h"
#include "sdk/settings/PrizeBoxSettings.h"
#include "sdk/settings/UpgradeSettings.h"
#include "tests/sdk/settings/ServerKeyExpectations.h"

namespace ZRVorna {
namespace {

TEST(MetaGameSettingsTest, NewObjectsHoldTheirNonZeroDefaults) {
    // No JSON is read and no answer is parsed, so the values checked below can come only from the
    // classes' own initialisation. An answer that leaves a field out would otherwise be the usual
    // way to meet them.
    const UpgradeSettings upgrade;
    const PrizeBoxSettings prizeBox;
    const LeaderboardSettings leaderboard;

    // The expected value is -1, not 0, so a class that merely zeroed its counters would fail here.
    // The same holds for the hint counter, maxValue and order below.
    EXPECT_EQ(upgrade.cost.numberOfUpgradesUnaffordableBeforeFreeOffer, -1);
    EXPECT_EQ(upgrade.cost.attemptsWhilstAvailableBeforeUpgradeHint, -1);
    EXPECT_TRUE(upgrade.cost.forceUpgradeOnHint);
    // This int holds 100, not a fraction, so code that reads the chance must not treat it as a
    // value between 0 and 1.
    EXPECT_EQ(upgrade.cost.freeUpgradeAfterUpgradingChance, 100);
    EXPECT_EQ(upgrade.value.maxValue, -1.0f);
    EXPECT_EQ(upgrade.order, -1);
    // Exact comparison works for this float and for the -1 and 10 used nearby, because small whole
    // numbers have an exact binary form.
    EXPECT_EQ(prizeBox.prizeOrderScalar, 1.0f);
    EXPECT_EQ(leaderboard.topPlayerScore, 50000);
    EXPECT_EQ(leaderboard.totalPlayers, 10000);
    EXPECT_EQ(leaderboard.scoreMultiplier, 10.0f);
    // The exception to the test's name: the leaderboard starts switched off even though its scores
    // and player count are already filled in.
    EXPECT_FALSE(leaderboard.enabled);
}

TEST(MetaGameSettingsTest, EveryClassRegistersItsFieldNamesInTheDocumentedOrder) {
    using zrtest::KeysOf;
    // Classes nested in UpgradeSettings get rows of their own with dotted labels, since the
    // UpgradeSettings row shows only field names such as cost and value. Several names recur
    // across those rows: maxValue and decay stand in both Value and DecaySettings, but in
    // different positions, so a row cannot be copied from one to the other. The
    // ObjectCustomisationSettings here has three keys, among them progressRewardList and
    // useRandomUnlock.
    zrtest::ExpectKeyOrders({
        {"GameplaySettings",
         KeysOf<GameplaySettings>,
         {"enableBankAnalytics", "repeatLastXLevels", "tournamentSettings"}},
        {"TournamentSettings",
         KeysOf<TournamentSettings>,
         {"tournamentIsActive", "tournamentResetIndex", "tournaments"}},
        {"Tournament",
         KeysOf<Tournament>,
         {"tournamentClientID", "playersEliminatedPerRound", "playerStartAmount", "numberOfRounds"}},
        {"LeaderboardSettings",
         KeysOf<LeaderboardSettings>,
         {"topPlayerScore", "totalPlayers", "scoreMultiplier", "enabled"}},
        {"ObjectCustomisationSettings",
         KeysOf<ObjectCustomisationSettings>,
         {"categoryData", "progressRewardList", "useRandomUnlock"}},
        {"ObjectCustomisationServerCategoryData",
         KeysOf<ObjectCustomisationServerCategoryData>,
         {"clientID", "itemData", "randomUnlockPrices"}},
        {"ObjectCustomisationItemServerData",
         KeysOf<ObjectCustomisationItemServerData>,
         {"clientID", "price", "isRewardVideo", "isDefault", "isRandomUnlock"}},
        {"PrizeBoxSettings",
         KeysOf<PrizeBoxSettings>,
         {"giveKeyEveryX", "prizeOrder", "cosmeticUnlockOrder", "adLocation", "timeBeforeNoThanksAppears",
          "forceCosmeticAfterX", "repeatLastXPrizeOrder", "enabled", "repeatLastCosmeticUnlockOrder",
          "prizeOrderScalar", "firstCosmeticUnlock"}},
        {"UpgradeSettings",
         KeysOf<UpgradeSettings>,
         {"cost", "value", "levelCapSettings", "minTimeAway", "maxTimeAway", "freeUpgradeAfterUpgrading", "order",
          "decaySettings"}},
        {"UpgradeSettings.Cost",
         KeysOf<UpgradeSettings::Cost>,
         {"exponential", "quadratic", "initialValue", "increaseValue", "numberOfUpgradesUnaffordableBeforeFreeOffer",
          "videoRewardAdLocation", "gamesPlayedThisBootBeforeAdsOffered", "adPersistsWhenIgnored",
          "attemptsWhilstAvailableBeforeUpgradeHint", "forceUpgradeOnHint", "freeUpgradeAfterUpgradingChance"}},
        {"UpgradeSettings.Value",
         KeysOf<UpgradeSettings::Value>,
         {"exponential", "quadratic", "initialValue", "increaseValue", "maxValue", "decay"}},
        {"UpgradeSettings.DecaySettings",
         KeysOf<UpgradeSettings::DecaySettings>,
         {"minValue", "maxValue", "decay", "enabled"}},
        {"UpgradeSettings.LevelCapSettings",
         KeysOf<UpgradeSettings::LevelCapSettings>,
         {"isCapped", "cappedInternal", "maxLevel"}},
    });
}

}  // namespace
}  // namespace ZRVorna
