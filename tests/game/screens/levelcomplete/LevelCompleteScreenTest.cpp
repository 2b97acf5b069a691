/*
 * Plays the game flow to the end of its first level and checks what the level-complete screen
 * pays, when it pays and what follows. One table test takes the coin calculation on its own; the
 * others start from CompleteTheFirstLevel, let time pass with RunFor, press buttons by the end of
 * their path and compare the bank's entries. Derived fixtures add settings through two virtual
 * methods to bring in the needle, the prize box or the leaderboard. The rule guarded here is that
 * a level pays once, whichever ways of paying are tried, and that the flow still reaches the next
 * start screen.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/BucketLeaderboard.h"
#include "game/screens/leaderboard/LeaderboardScreenTemplate.h"
#include "game/screens/levelcomplete/LevelCompleteScreen.h"
#include "game/screens/levelcomplete/LevelCompleteScreenTemplate.h"
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeBoxTemplates.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/Object.h"
#include "sdk/core/UI/PopUpBase.h"
#include "tests/game/screens/levelcomplete/LevelCompleteFixture.h"

namespace {

using Entry = zrtest::RecordingBank::Entry;
using VideoResult = ZRAds::Ads::AdsManager::VideoResult;

// The settings are written in SetUp, before CompleteTheFirstLevel starts the flow, so a fixture
// that needs others overrides MoreSettings or RootSettings.
class LevelCompleteScreenTest : public zrtest::LevelCompleteFixture {
protected:
    void SetUp() override {
        LevelCompleteFixture::SetUp();
        CopyShipped({"Animators/LevelCompleteMoney.json", "Animators/NewThemeIcon.json",
                     "Animators/PopUpFadeTransition.json", "Animators/PrizeKeySlot.json", "Animators/KeyReward.json",
                     "Animators/LeaderboardScreen.json", "Animators/LeaderboardCell.json"});
        // gtest calls SetUp on the finished object, so the overrides of a derived fixture are used
        // here. MoreSettings is glued on behind the tool settings and has to begin with a comma;
        // RootSettings is an argument of its own and has none.
        WriteSettings(std::string(EARNINGS) + R"(, "toolSettings": {"toolData": []})" + MoreSettings(), RootSettings());
    }
    [[nodiscard]] virtual std::string MoreSettings() const { return {}; }
    [[nodiscard]] virtual std::string RootSettings() const { return {}; }
    // The first level played and completed: its screen shows once the interstitial has finished.
    LevelCompleteScreen* CompleteTheFirstLevel() {
        StartFlow();
        // Registered before the stage completes, because the level-complete screen, the
        // leaderboard and the fade are called for from then on.
        LevelCompleteScreenTemplate::Register();
        LeaderboardScreenTemplate::Register();
        PopUpFadeTransitionTemplates::Register();
        EXPECT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        m_game->StartGame();
        EXPECT_TRUE(m_game->CompleteStage(false));
        m_ads->FinishAll();
        // A single frame brings the screen up and uses almost none of its time, so the tests can
        // count the 1 s and 2 s button delays from the return of this method.
        RunFrames(1);
        const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        // Null when no screen is current or when the current one is another screen, so each test
        // asserts the result before it goes on.
        return screen ? screen->gameObject()->GetComponent<LevelCompleteScreen>() : nullptr;
    }
    [[nodiscard]] bool RunUntilTheNextStartScreen() const {
        // The limit of 600 frames makes a flow that gets stuck fail instead of hanging the run.
        // The name is compared once more after the loop, as the last frame may be the one that
        // brings the start screen.
        for (int frame = 0; frame < 600 && CurrentScreen() != "StartScreen(Clone)"; ++frame) RunFrames(1);
        return CurrentScreen() == "StartScreen(Clone)";
    }
    // Takes the first visible text whose path ends so. With none visible it is empty, which
    // matches no expected amount.
    [[nodiscard]] static std::string RewardText() {
        for (const auto& text : engine::ui::Inspector::VisibleTexts())
            if (text.path.ends_with("/RewardText")) return text.text;
        return {};
    }
};

// The name becomes part of the gtest name, so it has to be unique in the table and made of
// letters, digits or underscores.
struct CoinsCase {
    const char* name;
    int level;
    int baseEarnings;
    float earningsModifier;
    bool robberChase;
    std::int64_t coins;
};

// Needs no game flow, because CoinsForLevel is static and takes the settings as an argument.
class CoinsForLevelTest : public testing::TestWithParam<CoinsCase> {};

TEST_P(CoinsForLevelTest, TheCoinsOfALevelComeFromItsNumberAndTheEarningsSettings) {
    const CoinsCase& c = GetParam();
    ZRVorna::EarningsSettings earnings;
    earnings.baseEarnings = c.baseEarnings;
    earnings.earningsModifier = c.earningsModifier;
    EXPECT_EQ(LevelCompleteScreen::CoinsForLevel(c.level, earnings, c.robberChase), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Levels, CoinsForLevelTest,
                         testing::Values(CoinsCase{"FirstLevel", 1, 100, 50.0f, false, 200},
                                         CoinsCase{"AfterARobberChase", 1, 100, 50.0f, true, 600},
                                         CoinsCase{"FractionsRoundDown", 2, 0, 0.5f, false, 1},
                                         CoinsCase{"UnpaidSettings", 7, 0, 0.0f, false, 0},
                                         // A remote value beyond any amount saturates instead of overflowing.
                                         CoinsCase{"HugeModifier", 1, 0, 1e20f, false, INT_MAX}),
                         [](const testing::TestParamInfo<CoinsCase>& info) { return std::string(info.param.name); });

TEST_F(LevelCompleteScreenTest, TheCoinsShowDoubledAndACollectPaysThemOnceBeforeTheNextLevel) {
    LevelCompleteScreen* screen = CompleteTheFirstLevel();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(RewardText(), "200");
    RunFor(1.3f);
    EXPECT_EQ(RewardText(), "400");
    // 1.3 s + 0.8 s = 2.1 s, just past the collect's delay of 2000 ms.
    RunFor(0.8f);
    ASSERT_EQ(Label("/CollectButton"), "Collect 400");

    ASSERT_TRUE(Press("/CollectButton"));
    EXPECT_TRUE(Label("/CollectButton").empty()) << "the reward buttons go once a payment starts";
    RunFor(1.3f);
    EXPECT_TRUE(m_bank.entries.empty()) << "the coins land as their effect ends";
    // No entry 1.3 s after the press and one at 1.4 s, so the payment has to land between the two.
    RunFor(0.1f);
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{400, "level_complete", "collect"}}));
    EXPECT_EQ(screen->FinalEarnings(), 400);
    EXPECT_TRUE(RunUntilTheNextStartScreen());
    // Counted again at the start screen, as a second payment could also come while the screen goes
    // away.
    EXPECT_EQ(m_bank.entries.size(), 1u);
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
}

// A video that does not finish pays nothing and leaves the choice open.
TEST_F(LevelCompleteScreenTest, ADoubleVideoPaysTwiceTheDoubledCoinsOnlyOnceWatched) {
    ASSERT_NE(CompleteTheFirstLevel(), nullptr);
    RunFor(1.1f);
    // The result is set before the press, since the video answers with whatever is set when it is
    // asked for.
    m_ads->rewardResult = VideoResult::Skipped;
    ASSERT_TRUE(Press("/DoubleButton"));
    RunFor(2.0f);
    EXPECT_TRUE(m_bank.entries.empty());

    m_ads->rewardResult = VideoResult::Finished;
    // The double is still there to press after the skipped video, which is what leaving the choice
    // open means.
    ASSERT_TRUE(Press("/DoubleButton"));
    EXPECT_TRUE(Label("/DoubleButton").empty());
    RunFor(1.1f);
    // Level 1 earns 200, the screen doubles that to 400 and the watched video doubles it again to
    // 800.
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{800, "level_complete", "double"}}));
    EXPECT_EQ(RewardText(), "800");
    EXPECT_TRUE(RunUntilTheNextStartScreen());
    EXPECT_EQ(m_bank.entries.size(), 1u);
}

TEST_F(LevelCompleteScreenTest, APlayerWhoKeepsPassingOverTheDoubleIsOfferedTheTriple) {
    // A count of 2 reaches ignoreDoubleTargetShowTriple. It is stored before the level completes
    // because the offer picks its button from it. The triple then pays 400 x 3 = 1200.
    BucketGameplaySubmodule::SetDoubleButtonIgnoreCount("level", 2);
    ASSERT_NE(CompleteTheFirstLevel(), nullptr);
    RunFor(1.1f);
    ASSERT_TRUE(Press("/TripleButton"));
    RunFor(1.1f);
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{1200, "level_complete", "triple"}}));
    EXPECT_EQ(m_ads->rewardLocations, std::vector<std::string>{"reward_triple"});
}

TEST_F(LevelCompleteScreenTest, ASecondPaymentOfTheSameLevelIsRefused) {
    LevelCompleteScreen* screen = CompleteTheFirstLevel();
    ASSERT_NE(screen, nullptr);
    RunFor(2.1f);
    ASSERT_TRUE(Press("/CollectButton"));
    // The collect has started its payment but its coins have not landed yet. Both calls go
    // straight to the screen, as the reward buttons are gone by now; if either were accepted, the
    // bank would hold a second entry beside the 400.
    screen->ResetGame();
    screen->OnVideoSuccess(LevelCompleteScreen::ButtonTypePressed::TRIPLE, 3);
    EXPECT_TRUE(RunUntilTheNextStartScreen());
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{400, "level_complete", "collect"}}));
}

// With a coin delay at or past the level-complete delay the level still pays before it goes on.
TEST_F(LevelCompleteScreenTest, TheOwnCollectPaysAfterItsDelayEvenWhenTheLevelWouldGoOnFirst) {
    LevelCompleteScreen* screen = CompleteTheFirstLevel();
    ASSERT_NE(screen, nullptr);
    // Past the doubling, so the payment below is 400 and not 200.
    RunFor(1.3f);
    screen->SetTimings({.levelCompleteDelay = 1.0f, .coinCollectDelay = 2.0f, .hapticsTimer = {}});
    screen->ResetGame();
    // 1.5 s lies between the level-complete delay of 1 s and the coin delay of 2 s, where a screen
    // that went by its own delay alone would already be leaving. The further 0.6 s make 2.1 s,
    // past the payment.
    RunFor(1.5f);
    EXPECT_TRUE(m_bank.entries.empty());
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0) << "no fade to the next level before the payment";
    RunFor(0.6f);
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{400, "level_complete", "collect"}}));
    EXPECT_TRUE(RunUntilTheNextStartScreen());
    EXPECT_EQ(m_bank.entries.size(), 1u);
}

// The needle instead of the double and triple buttons; every label multiplies by 5, and the
// collect shows after 1 s.
class LevelCompleteNeedleTest : public LevelCompleteScreenTest {
protected:
    // The five equal multipliers make the result independent of where the needle stands at the
    // press. The text starts with a comma because it continues the settings before it.
    [[nodiscard]] std::string MoreSettings() const override {
        return R"(, "resultsScreenSettings": {"showEarningsQTE": true}, "earningsQTESettings": {"mults": [5, 5, 5, 5, 5],
            "collectButtonDelay": 1000, "adLocation": "reward_needle", "needleSpeed": 1.0, "qtePopupEveryXTry": 3})";
    }
};

TEST_F(LevelCompleteNeedleTest, TheNeedleAtFivePaysFiveTimesTheDoubledCoinsAsATriple) {
    ASSERT_NE(CompleteTheFirstLevel(), nullptr);
    EXPECT_TRUE(Label("/DoubleButton").empty()) << "the needle takes the buttons' place";
    // Long enough for both the collect delay of 1 s and the doubling that follows it.
    RunFor(2.3f);
    EXPECT_EQ(RewardText(), "400") << "the doubling shows after the needle's collect delay";
    ASSERT_TRUE(Press("/EarningsQTE/RVButton"));
    EXPECT_TRUE(Label("/EarningsQTE/CollectButton").empty()) << "the needle hides when it finishes";
    RunFor(1.1f);
    // 400 x 5 = 2000. The bank's reward type is "triple" for a needle video whatever the
    // multiplier, while the ad is asked for at the needle's own location.
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{2000, "level_complete", "triple"}}));
    EXPECT_EQ(m_ads->rewardLocations, std::vector<std::string>{"reward_needle"});
}

// Before the doubling has shown, the needle still holds the coins as they were.
TEST_F(LevelCompleteNeedleTest, AnEarlyCollectOnTheNeedlePaysTheCoinsItShows) {
    ASSERT_NE(CompleteTheFirstLevel(), nullptr);
    // 1.1 s is just past the needle's collect delay of 1 s and still before the doubling, so the
    // label and the payment are both 200.
    RunFor(1.1f);
    ASSERT_EQ(Label("/EarningsQTE/CollectButton"), "Collect 200");
    ASSERT_TRUE(Press("/EarningsQTE/CollectButton"));
    EXPECT_TRUE(RunUntilTheNextStartScreen());
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{200, "level_complete", "collect"}}));
}

TEST_F(LevelCompleteNeedleTest, TheOwnCollectBesideTheNeedlePaysOnceAndTakesTheNeedleAway) {
    LevelCompleteScreen* screen = CompleteTheFirstLevel();
    ASSERT_NE(screen, nullptr);
    RunFor(2.3f);
    screen->ResetGame();
    // Press is false when no interactable button matches, so this checks that the needle went away
    // with the screen's own collect.
    EXPECT_FALSE(Press("/EarningsQTE/RVButton"));
    // Stands for a needle that reports its end after the payment has started; it must not add a
    // second entry.
    screen->EarningsQTEFinished(400, 0);
    EXPECT_TRUE(RunUntilTheNextStartScreen());
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{400, "level_complete", "collect"}}));
}

// The prize box on, a key every level, and two keys held before the level.
class LevelCompletePrizeBoxTest : public LevelCompleteScreenTest {
protected:
    // No leading comma here, unlike MoreSettings, as this text is not appended to the other
    // settings.
    [[nodiscard]] std::string RootSettings() const override {
        return R"("prizeBoxSettings": {"enabled": true, "giveKeyEveryX": 1, "prizeOrder": [10, 20, 30]})";
    }
};

TEST_F(LevelCompletePrizeBoxTest, TheThirdKeyOpensThePrizeBoxAndTheNextLevelWaitsForItToClose) {
    // Registered here because CompleteTheFirstLevel does not register the prize box's templates.
    ZRGameplay::PrizeBoxTemplates::Register();
    ZRGameplay::PrizeManager::Instance()->KeyCollected();
    // Two keys held and one found make the 3 expected below. Both are set before the level
    // completes, since the screen stores the found key as it shows.
    BucketPrizeBox::SetPrizeBoxKeys(2);
    ASSERT_NE(CompleteTheFirstLevel(), nullptr);
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxKeys(0), 3) << "the key found is kept as the screen shows";

    RunFor(2.1f);
    ASSERT_TRUE(Press("/CollectButton"));
    RunFor(3.2f);
    auto* prizeBox = engine::Object::FindObjectOfType<ZRGameplay::PopUpPrizeBox>();
    ASSERT_NE(prizeBox, nullptr);
    EXPECT_EQ(m_bank.entries, (std::vector<Entry>{{400, "level_complete", "collect"}}));
    // Far longer than the flow takes to go on without a prize box, so the screen still being
    // current shows that it waits for the pop-up and not for a timer.
    RunFor(5.0f);
    EXPECT_EQ(CurrentScreen(), "LevelCompleteScreen(Clone)");

    prizeBox->Close(false);
    EXPECT_TRUE(RunUntilTheNextStartScreen());
}

class LevelCompleteLeaderboardTest : public LevelCompleteScreenTest {
protected:
    [[nodiscard]] std::string RootSettings() const override {
        return R"("leaderboardSettings": {"enabled": true, "scoreMultiplier": 10.0})";
    }
};

// The board takes what the level paid as its score, and its continue goes on to the next level.
TEST_F(LevelCompleteLeaderboardTest, AfterThePaymentTheLeaderboardShowsAndItsContinueStartsTheNextLevel) {
    ASSERT_NE(CompleteTheFirstLevel(), nullptr);
    RunFor(2.1f);
    ASSERT_TRUE(Press("/CollectButton"));
    RunFor(3.2f);
    ASSERT_EQ(CurrentScreen(), "LeaderboardScreen(Clone)");
    // The 400 paid times the scoreMultiplier of 10 gives 4000, so the score is taken from the
    // doubled coins and not from the 200 earned.
    EXPECT_EQ(BucketLeaderboard::GetPlayerScore(0), 4000);
    // The name is the Default/PlayerName text that the fixture writes into its localisation file.
    EXPECT_EQ(BucketLeaderboard::GetPlayerName({}), "You");
    EXPECT_FALSE(Press("/TapToContinueButton")) << "the continue shows after 5 s";
    RunFor(5.1f);
    ASSERT_TRUE(Press("/TapToContinueButton"));
    EXPECT_TRUE(RunUntilTheNextStartScreen());
    EXPECT_EQ(m_bank.entries.size(), 1u);
}

}  // namespace
