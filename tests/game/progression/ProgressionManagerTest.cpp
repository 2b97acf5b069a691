/*
 * Checks how decisions raise the level progress, how two bars catch up with it over time, and when
 * a full bar completes the level. The progress value changes at once, whereas the pre-bar and then
 * the main bar are moved by a routine, so tests run the clock before reading them. Tests of the
 * value alone start at a chosen level without the game managers; tests that complete a level play
 * the first patrol, whose values are doubled.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/progression/ProgressionManager.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

using ZRGameCore::Events::GameCoreEvents;

class ProgressionManagerTest : public zrtest::PatrolProgressFixture {
protected:
    void SetUp() override {
        PatrolProgressFixture::SetUp();
        m_assets.Write("Configs/GameplaySettings.json", R"({"firstLevelProgressMultiplier": 2.0})");
    }
    // The settings online at that level, without the game managers.
    void StartAtLevel(int level) {
        StartWithSettings(PROGRESSION);
        Progress().OverrideLevel(level);
    }
    // The first level's patrol, started.
    void PlayFirstLevel() {
        WriteSettings(PROGRESSION);
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        m_game->StartGame();
    }
    static ProgressionManager& Bar() { return *ProgressionManager::Instance(); }

    // Declared before the subscription whose callback increments it, so it is destroyed after it.
    int m_levelsCompleted = 0;
    ZRCore::Subscription m_completed =
        GameCoreEvents::GameplayLevelCompleted().Subscribe([this] { ++m_levelsCompleted; });
};

// One decision and the progress expected from it on an empty bar.
struct DecisionCase {
    int level;
    PlayerChoice choice;
    bool giveProgression;
    float added;
};

class ProgressionDecisionTest : public ProgressionManagerTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(ProgressionDecisionTest, ADecisionAddsItsValueOnlyWithTheProgressionFlag) {
    const DecisionCase& decision = GetParam();
    StartAtLevel(decision.level);
    // Brings the manager up before the event is sent, so that it is there to hear the decision.
    Bar().Touch();
    GameplayEvents::SendPlayerChoiceEvent(decision.choice, decision.giveProgression, MinigameType::PATROL);
    EXPECT_FLOAT_EQ(Bar().LevelProgressionPercent(), decision.added);
}

// Test names may hold only letters and digits, so the choice appears as its number. Level, choice
// and flag together keep the names unique.
std::string DecisionName(const ::testing::TestParamInfo<DecisionCase>& info) {
    return "Level" + std::to_string(info.param.level) + "Choice" + std::to_string(static_cast<int>(info.param.choice)) +
           (info.param.giveProgression ? "Progressing" : "NotProgressing");
}

// The rows without the flag use RAM and FINE, which do add something with it, so their zero can
// only come from the flag.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressionDecisionTest,
    ::testing::Values(DecisionCase{1, PlayerChoice::LET_GO, true, 0.1f}, DecisionCase{1, PlayerChoice::FINE, true, 0.2f},
                      DecisionCase{1, PlayerChoice::ARREST, true, 0.4f}, DecisionCase{1, PlayerChoice::RAM, true, 0.5f},
                      DecisionCase{1, PlayerChoice::CHASE, true, 0.6f}, DecisionCase{1, PlayerChoice::PA, true, 0.0f},
                      DecisionCase{1, PlayerChoice::BRIBE, true, 0.0f},
                      DecisionCase{1, PlayerChoice::SUSPICIOUS, true, 0.0f},
                      DecisionCase{1, PlayerChoice::NONE, true, 0.0f}, DecisionCase{1, PlayerChoice::RAM, false, 0.0f},
                      // The first level doubles each value by the multiplier.
                      DecisionCase{0, PlayerChoice::FINE, true, 0.4f}, DecisionCase{0, PlayerChoice::RAM, true, 1.0f},
                      DecisionCase{0, PlayerChoice::PA, true, 0.0f}, DecisionCase{0, PlayerChoice::FINE, false, 0.0f}),
    DecisionName);

TEST_F(ProgressionManagerTest, TheBarIsCappedAtOneAndThePreBarRunsAheadOfTheMainBar) {
    StartAtLevel(1);
    // 0.7 + 0.7 would be 1.4, which is cut to 1. Level 1 keeps the first level's multiplier out of
    // the sum.
    Bar().AddToProgress(0.7f);
    Bar().AddToProgress(0.7f);
    EXPECT_FLOAT_EQ(Bar().LevelProgressionPercent(), 1.0f);

    RunFor(1.0f);
    EXPECT_GT(Bar().PreProgressionBarPercent(), 0.0f);
    EXPECT_LE(Bar().PreProgressionBarPercent(), 0.25f) << "the pre-bar fills at most a quarter a second";
    EXPECT_EQ(Bar().ProgressionBarPercent(), 0.0f) << "the main bar waits for the pre-bar";

    // The pre-bar alone needs at least 4 seconds for a full bar, and the main bar fills after it.
    RunFor(14.0f);
    EXPECT_EQ(Bar().PreProgressionBarPercent(), 1.0f);
    EXPECT_EQ(Bar().ProgressionBarPercent(), 1.0f);
}

TEST_F(ProgressionManagerTest, OneRoutineCarriesDecisionsThatComeWhileABarMoves) {
    StartAtLevel(1);
    Bar().AddToProgress(0.2f);
    // Filling 0.2 takes at least 0.8 seconds, so the second decision surely arrives while the
    // pre-bar is moving.
    RunFor(0.2f);
    Bar().AddToProgress(0.2f);  // while the pre-bar moves: it runs on to the new value
    RunFor(3.0f);
    EXPECT_EQ(Bar().PreProgressionBarPercent(), 0.4f);
    // These two make sure that the main bar is part-way; the next decision would otherwise not
    // test what it is meant to.
    ASSERT_GT(Bar().ProgressionBarPercent(), 0.0f);
    ASSERT_LT(Bar().ProgressionBarPercent(), 0.4f);

    Bar().AddToProgress(0.2f);  // while the main bar moves: only the main bar goes on
    // The main bar runs on to the new progress of 0.6 and so passes the pre-bar, which stays at
    // 0.4.
    RunFor(6.0f);
    EXPECT_FLOAT_EQ(Bar().ProgressionBarPercent(), 0.6f);
    EXPECT_EQ(Bar().PreProgressionBarPercent(), 0.4f) << "the pre-bar waits for the next decision";
}

TEST_F(ProgressionManagerTest, WillLevelCompleteCountsChaseAsNothingAndLeavesTheMultiplierOut) {
    StartAtLevel(0);
    Bar().AddToProgress(0.25f);  // 0.5 with the first level's multiplier
    // Progress stands at 0.5. RAM gives 0.5 + 0.5 = 1.0 and completes; ARREST gives 0.9, though
    // doubled it would give 1.3; CHASE leaves 0.5.
    EXPECT_TRUE(Bar().WillLevelComplete(PlayerChoice::RAM));
    EXPECT_FALSE(Bar().WillLevelComplete(PlayerChoice::ARREST)) << "0.4 would fill the bar only with the multiplier";
    EXPECT_FALSE(Bar().WillLevelComplete(PlayerChoice::CHASE)) << "CHASE counts as 0 although it adds 0.6";
    EXPECT_FALSE(Bar().WillLevelComplete(PlayerChoice::PA));
}

TEST_F(ProgressionManagerTest, AFullBarEmptiesAndCompletesTheStageOnce) {
    PlayFirstLevel();
    Bar().AddToProgress(0.2f);
    EXPECT_FALSE(Bar().CheckLevelComplete());
    EXPECT_FLOAT_EQ(Bar().LevelProgressionPercent(), 0.4f) << "a bar below 1 is kept";
    EXPECT_EQ(m_levelsCompleted, 0);

    // Doubled to 1.0 on top of 0.4, this overfills the bar, which stops at 1.
    Bar().AddToProgress(0.5f);
    // Lets the pre-bar get under way, so the zeros below show a real reset and not bars that never
    // moved.
    RunFor(2.0f);
    ASSERT_GT(Bar().PreProgressionBarPercent(), 0.0f);
    EXPECT_TRUE(Bar().CheckLevelComplete());
    EXPECT_EQ(Bar().LevelProgressionPercent(), 0.0f);
    EXPECT_EQ(Bar().PreProgressionBarPercent(), 0.0f);
    EXPECT_EQ(Bar().ProgressionBarPercent(), 0.0f);
    EXPECT_EQ(m_levelsCompleted, 1);
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);

    // The first check emptied the bar, so a second one finds nothing to complete and sends no
    // second event.
    EXPECT_FALSE(Bar().CheckLevelComplete());
    EXPECT_EQ(m_levelsCompleted, 1);
}

TEST_F(ProgressionManagerTest, TheDelayedCheckCompletesAfterItsTime) {
    PlayFirstLevel();
    Bar().AddToProgress(1.0f);
    Bar().DelayedCheckMiniGameComplete(1.0f);
    // The two runs end at 0.9 and 1.1 seconds, on either side of the one-second delay.
    RunFor(0.9f);
    EXPECT_EQ(m_levelsCompleted, 0);
    RunFor(0.2f);
    EXPECT_EQ(m_levelsCompleted, 1);
    EXPECT_EQ(Bar().LevelProgressionPercent(), 0.0f);
}

TEST_F(ProgressionManagerTest, TheBarFillsAgainAfterADecisionThatCouldNotRaiseIt) {
    PlayFirstLevel();
    Bar().AddToProgress(1.0f);
    RunFor(15.0f);
    ASSERT_EQ(Bar().ProgressionBarPercent(), 1.0f);
    // The fill routine has nothing to move here. It must still count as finished, or the decision
    // after the level change could not start a new fill.
    Bar().AddToProgress(0.3f);  // a full bar: the fill ends as it starts
    ASSERT_TRUE(Bar().CheckLevelComplete());

    Bar().AddToProgress(0.5f);  // level index 1 now: no multiplier
    RunFor(8.0f);
    EXPECT_EQ(Bar().PreProgressionBarPercent(), 0.5f);
    EXPECT_EQ(Bar().ProgressionBarPercent(), 0.5f);
}

}  // namespace
