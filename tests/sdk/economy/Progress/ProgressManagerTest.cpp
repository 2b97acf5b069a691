/*
 * Checks how the progress manager moves stage and level indexes, measures play time and reports
 * both in analytics events. A test starts a stage, moves the fixture's clock with Advance, sends
 * pause or ad events and then completes, fails or quits the stage. The results are read from the
 * manager, from the saved game core bucket and from the recorded events. Two further groups build
 * the manager themselves, because saved data has to be prepared first: progress from older
 * buckets, and play time saved by a process that is then killed.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/analytics/Events/GameLevelProgressSchema.h"
#include "sdk/core/Interface/SaveDataInterface.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "tests/sdk/economy/EconomyFixture.h"
#include "tests/support/RunChildAndKill.h"

namespace ZRGameCore::Progress {
namespace {

using Events::GameCoreEvents;
using ZRAnalytics::Analytics::GameLevelProgressSchema;
using ZRCore::SaveData::BucketGameCore;
using State = GameLevelProgressSchema::ProgressState;
namespace P = ZRAnalytics::Analytics::AnalyticParameterTypes;

const std::optional<std::string> NO_LEVEL_ID;

class ProgressManagerTest : public zrtest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartServices();
        // Built after the services, since the constructor already works with the saved data; the
        // optional puts construction off until here.
        m_progress.emplace();
    }

    // Picks the events whose stage context is the name of the state, in sending order. The
    // pointers belong to the recorder and end with its Clear.
    [[nodiscard]] std::vector<const GameLevelProgressSchema*> Sent(State state) const {
        std::vector<const GameLevelProgressSchema*> events;
        for (const auto* event : m_analytics.Events<GameLevelProgressSchema>())
            if (zrtest::Sent<P::GameStageContext>(*event) == GameLevelProgressSchema::StateName(state))
                events.push_back(event);
        return events;
    }
    // The state must have been sent at least once: back() on an empty list is undefined.
    [[nodiscard]] const GameLevelProgressSchema& LastSent(State state) const { return *Sent(state).back(); }

    std::optional<ProgressManager> m_progress;
};

// What one CompleteStage must return, and the indexes it must leave behind.
struct Completion {
    bool completedLevel;
    int stage;
    int level;
};

struct LevelSizeCase {
    const char* name;
    int levelSize;
    // Played in order on one manager, so an entry builds on the indexes left by the one before.
    std::vector<Completion> completions;
};

class CompleteStageTest : public ProgressManagerTest, public testing::WithParamInterface<LevelSizeCase> {};

TEST_P(CompleteStageTest, AdvancesTheStageAndTheLevelOnceTheLevelIsFull) {
    std::vector<std::string> raised;
    const auto stageCompleted = GameCoreEvents::GameStageCompleted().Subscribe([&raised] { raised.push_back("stage"); });
    const auto levelCompleted = GameCoreEvents::LevelCompleted().Subscribe([&raised] { raised.push_back("level"); });
    std::vector<std::string> expectedRaised;

    for (const Completion& expected : GetParam().completions) {
        // Taken before the completion, because the COMPLETE event must name the level that was
        // played, not the one just reached.
        const int levelBefore = m_progress->CurrentLevel();
        // With -1 the events use the saved index, as the check against levelBefore shows;
        // StartStage takes the stage first, then the level.
        m_progress->StartStage(-1, -1, NO_LEVEL_ID);
        EXPECT_TRUE(m_progress->IsStageActive());

        EXPECT_EQ(m_progress->CompleteStage(GetParam().levelSize, 7, -1, NO_LEVEL_ID), expected.completedLevel);

        EXPECT_FALSE(m_progress->IsStageActive());
        EXPECT_EQ(m_progress->CurrentStage(), expected.stage);
        EXPECT_EQ(m_progress->CurrentLevel(), expected.level);
        EXPECT_EQ(zrtest::Sent<P::GameLevelValue>(LastSent(State::COMPLETE)), levelBefore);
        expectedRaised.push_back("stage");
        if (expected.completedLevel) expectedRaised.push_back("level");
    }
    // One list for both events also fixes their order: the stage is raised before the level it
    // fills.
    EXPECT_EQ(raised, expectedRaised);
}

// With size 3 the stage goes 0, 1, 2 and then back to 0 as the level becomes 1. With size 0 no
// level gets full, so the stage keeps counting and the level stays at 0.
INSTANTIATE_TEST_SUITE_P(LevelSizes, CompleteStageTest,
                         testing::Values(LevelSizeCase{"One", 1, {{true, 0, 1}}},
                                         LevelSizeCase{"Three", 3, {{false, 1, 0}, {false, 2, 0}, {true, 0, 1}}},
                                         LevelSizeCase{"Zero", 0, {{false, 1, 0}, {false, 2, 0}, {false, 3, 0}}}),
                         [](const testing::TestParamInfo<LevelSizeCase>& info) { return info.param.name; });

TEST_F(ProgressManagerTest, StartingAStageRecordsTheSavedIndexesAsTheLastActiveOnes) {
    m_progress->OverrideLevel(4);
    m_progress->OverrideStage(2);

    // Stage 9 and level 8 go into the START event alone; the last active indexes come from the
    // saved 2 and 4.
    m_progress->StartStage(9, 8, NO_LEVEL_ID);

    EXPECT_EQ(m_progress->LastActiveLevel(), 4);
    EXPECT_EQ(m_progress->LastActiveStage(), 2);
    EXPECT_EQ(zrtest::Sent<P::GameLevelValue>(LastSent(State::START)), 8);
    EXPECT_EQ(zrtest::Sent<P::GameStageValue>(LastSent(State::START)), 9);
    EXPECT_TRUE(Logged("GAME_CORE MESSAGE :: OverrideLevel() newLevel: 4"));
}

TEST_F(ProgressManagerTest, AFailedStageKeepsTheIndexesAndTheNextStartBeginsWithNoSavedTime) {
    m_progress->OverrideLevel(2);
    m_progress->StartStage(-1, -1, NO_LEVEL_ID);
    Advance(10'000);
    // The pause puts the 10,000 played so far into the saved time, which the next start must
    // clear.
    m_progress->DoOnApplicationPause(true);
    m_progress->DoOnApplicationPause(false);

    m_progress->FailStage(0, -1, NO_LEVEL_ID);

    EXPECT_EQ(m_progress->CurrentLevel(), 2);
    EXPECT_EQ(m_progress->CurrentStage(), 0);
    EXPECT_EQ(zrtest::Sent<P::AppPlayTime>(LastSent(State::FAIL)), 10'000);
    m_progress->StartStage(-1, -1, NO_LEVEL_ID);
    // Without the reset, the 10,000 of the failed try would count into the new one.
    EXPECT_EQ(BucketGameCore::GetCurrentLevelDuration(-1), 0);
    EXPECT_FALSE(BucketGameCore::GetLastStageCompleted(true));
}

TEST_F(ProgressManagerTest, PlayTimeLeavesOutTheTimeAwayFromTheGame) {
    m_progress->StartStage(-1, -1, NO_LEVEL_ID);
    Advance(10'000);
    m_progress->DoOnApplicationPause(true);
    Advance(60'000);
    // A second focus loss while away counts nothing twice.
    m_progress->DoOnApplicationPause(true);
    Advance(1'000);
    m_progress->DoOnApplicationPause(false);
    Advance(5'000);

    m_progress->CompleteStage(1, 0, -1, NO_LEVEL_ID);

    // 10,000 before the pause and 5,000 after it; the 61,000 away is left out.
    EXPECT_EQ(zrtest::Sent<P::AppPlayTime>(LastSent(State::COMPLETE)), 15'000);
    EXPECT_EQ(zrtest::Sent<P::AppAdTime>(LastSent(State::COMPLETE)), 0);
    EXPECT_TRUE(zrtest::Sends<P::AppPlayTime>(LastSent(State::COMPLETE)));
    // Sent gives a default value for a missing parameter, so Sends is needed to tell a play time
    // of 0 from none at all.
    EXPECT_FALSE(zrtest::Sends<P::AppPlayTime>(LastSent(State::START)));
}

TEST_F(ProgressManagerTest, AFocusGainWithoutALossKeepsThePlayTimeSoFar) {
    m_progress->StartStage(-1, -1, NO_LEVEL_ID);
    Advance(4'000);
    m_progress->DoOnApplicationPause(false);
    Advance(1'000);

    m_progress->CompleteStage(1, 0, -1, NO_LEVEL_ID);

    // 4,000 and 1,000 are both counted: the gain must not restart the running measurement.
    EXPECT_EQ(zrtest::Sent<P::AppPlayTime>(LastSent(State::COMPLETE)), 5'000);
}

TEST_F(ProgressManagerTest, AnAdDurationReplacesTheUnsavedOneAndCountsIntoTheLevelTime) {
    m_progress->StartStage(-1, -1, NO_LEVEL_ID);
    ZRCore::Stats::UseStatsManager::OnAdDisplayedDurationEvent().Invoke(3'000);
    ZRCore::Stats::UseStatsManager::OnAdDisplayedDurationEvent().Invoke(2'000);
    Advance(4'000);

    m_progress->CompleteStage(1, 0, -1, NO_LEVEL_ID);

    // The second duration takes the place of the first, so the ad time is 2,000 and not 5,000;
    // with the 4,000 played the level time is 6,000.
    EXPECT_EQ(zrtest::Sent<P::AppAdTime>(LastSent(State::COMPLETE)), 2'000);
    EXPECT_EQ(zrtest::Sent<P::AppPlayTime>(LastSent(State::COMPLETE)), 6'000);
}

TEST_F(ProgressManagerTest, AttemptsCountTheStartsOfEachLevelId) {
    m_progress->StartStage(-1, -1, "A");
    m_progress->StartStage(-1, -1, "A");
    m_progress->CompleteStage(3, 0, -1, "A");
    m_progress->CompleteStage(3, 0, -1, "B");
    m_progress->StartStage(-1, -1, "");
    m_progress->QuitStage(0, -1, NO_LEVEL_ID);

    std::vector<int> attempts;
    for (const auto* event : m_analytics.Events<GameLevelProgressSchema>())
        attempts.push_back(zrtest::Sent<P::GameStageCount>(*event));
    // The first start of A sends 0 and the second 1, and its completion repeats 1 without
    // counting. B is completed without a start and sends -1.
    EXPECT_EQ(attempts, (std::vector<int>{0, 1, 1, -1, 0, 0}));
    // The never-started id is not stored.
    EXPECT_EQ(BucketGameCore::GetLevelClientId("?"), "A");
    // The second argument comes back when nothing is stored, so -7 proves that B has no entry.
    EXPECT_EQ(BucketGameCore::GetLevelAttemptCount("B", -7), -7);
    EXPECT_TRUE(Logged("[USERSTATS] [PROGRESS] Provided level id is empty. Skipping progress. "));
}

// A bucket of an older progress manager, named as its one key.
template <const char* KEY>
class LegacyProgressBucket final : public ZRCore::SaveData::BucketBase {
public:
    [[nodiscard]] std::string_view GetBucketKey() const override { return KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }
};
// Arrays at namespace scope, because a string literal cannot be a template argument; a key of its
// own makes each bucket a type of its own.
constexpr char LEGACY_LEVEL[] = "progress_manager_level";
constexpr char LEGACY_STAGE[] = "progress_manager_stage";

// Adds the older buckets through the project's registration hook, so that their saved texts can be
// loaded.
class LegacySaveData final : public ZRCore::Interface::SaveDataInterface {
public:
    void RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override {
        saveDataManager.RegisterBucket<LegacyProgressBucket<LEGACY_LEVEL>>();
        saveDataManager.RegisterBucket<LegacyProgressBucket<LEGACY_STAGE>>();
    }
};

// The level saved in the current bucket, and the level and stage expected once the older level 3
// and stage 2 are merged in.
struct LegacyCase {
    const char* name;
    int savedLevel;
    int level;
    int stage;
};

class LegacyProgressTest : public zrtest::EconomyFixture, public testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyProgressTest, TheOlderProgressOnlyEverRaisesTheSavedOne) {
    // All three texts are in place before the services start, and the manager's constructor does
    // the merge.
    engine::PlayerPrefs::SetString("BUCKET_GAME_CORE",
                                   R"({"progress_manager_level_index":)" + std::to_string(GetParam().savedLevel) + "}");
    engine::PlayerPrefs::SetString(LEGACY_LEVEL, R"({"progress_manager_level":3})");
    engine::PlayerPrefs::SetString(LEGACY_STAGE, R"({"progress_manager_stage":2})");
    StartServices(engine::GameObject::Create("Boot")->AddComponent<LegacySaveData>());

    const ProgressManager progress;

    EXPECT_EQ(progress.CurrentLevel(), GetParam().level);
    EXPECT_EQ(progress.CurrentStage(), GetParam().stage);
}

// Level 1 gives way to 3, and an equal 3 still takes over the older stage 2. Level 5 stays, and
// with it stage 0: the older stage is not mixed into a newer level.
INSTANTIATE_TEST_SUITE_P(SavedLevels, LegacyProgressTest,
                         testing::Values(LegacyCase{"Lower", 1, 3, 2}, LegacyCase{"Equal", 3, 3, 2},
                                         LegacyCase{"Higher", 5, 5, 0}),
                         [](const testing::TestParamInfo<LegacyCase>& info) { return info.param.name; });

// Leaves the services to the test, as both the child and the parent start them.
class ProgressManagerKillTest : public zrtest::EconomyFixture {};

TEST_F(ProgressManagerKillTest, ThePlayTimeSavedBeforeTheProcessWasKilledCarriesOverToTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
        [this](int reportFd) {
            StartServices();
            ProgressManager progress;
            progress.StartStage(-1, -1, NO_LEVEL_ID);
            Advance(7'000);
            // The pause moves the elapsed 7,000 into the saved data and Save writes it out; the
            // report must come last, since the kill may follow it at once.
            progress.DoOnApplicationPause(true);
            m_saveData.Save();
            const char saved[] = "saved\n";
            if (write(reportFd, saved, sizeof saved - 1) < 0) _exit(1);
        },
        [](int readFd) {
            char c = 0;
            // One byte proves the save. If the child ends without a report, read returns 0 and the
            // wait fails.
            return read(readFd, &c, 1) == 1;
        }));

    engine::PlayerPrefs::Open(m_prefsFile);
    StartServices();
    ProgressManager progress;
    progress.StartStage(-1, -1, NO_LEVEL_ID);
    Advance(3'000);
    progress.CompleteStage(1, 0, -1, NO_LEVEL_ID);

    const auto events = m_analytics.Events<GameLevelProgressSchema>();
    // START and COMPLETE of this process; the child's events were recorded in its own memory and
    // ended with it.
    ASSERT_EQ(events.size(), 2u);
    // 7,000 from the child and 3,000 from here. No stage was ended in between, so this start keeps
    // the saved time, unlike the start after a failed stage.
    EXPECT_EQ(zrtest::Sent<P::AppPlayTime>(*events[1]), 10'000);
}

}  // namespace
}  // namespace ZRGameCore::Progress
