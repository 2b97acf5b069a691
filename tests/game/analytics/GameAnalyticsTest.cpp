// The game's own analytics events of the patrol and the interrogation, as the patrol scene's
// reporters send them over the real game flow: a car's result, and the end of a stage.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/analytics/CarChaseAnalytics.h"
#include "game/analytics/PursuitAnalytics.h"
#include "game/events/GameplayEvents.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/GameObject.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace {

using zrtest::AnalyticsEventLog;
using Table = AnalyticsEventLog::Table;

// Gives nullopt both for a missing slot and for one that holds another type, so an expectation of
// false fails on an absent flag instead of passing by accident.
[[nodiscard]] std::optional<bool> Bool(const Table& event, int slot) {
    const auto* value = event.Find("generic_bool_" + std::to_string(slot));
    const bool* flag = value ? value->As<bool>() : nullptr;
    return flag ? std::optional<bool>(*flag) : std::nullopt;
}
[[nodiscard]] std::string Text(const Table& event, int slot) {
    return AnalyticsEventLog::Text(event, "generic_string_" + std::to_string(slot));
}
[[nodiscard]] int Int(const Table& event, int slot) {
    return AnalyticsEventLog::Int(event, "generic_int_" + std::to_string(slot));
}

class GameAnalyticsTest : public zrtest::GameFlowFixture {
protected:
    // The order matters: the log exists before the flow runs, and the flavour texts are written
    // before StartFlow(). A fatal failure here keeps the test's body from running.
    void SetUp() override {
        GameFlowFixture::SetUp();
        m_analytics.emplace();
        auto data = std::make_shared<DriverData>();
        data->name = "Granny";
        m_driver.emplace(data, engine::Ref<Car>());
        // Read when the game flow first clears the decisions.
        m_assets.Write("Configs/ResultsFlavourTexts.json",
                       R"({"m_flavourText": [{"maxValue": 0.5, "analyticsString": "poor"},
                                             {"maxValue": 1.0, "analyticsString": "great"}]})");
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    }
    // Shows the same driver on each call, so repeated calls stand for several scans.
    void ShowDriver() { GameplayEvents::SendShowDriverInfoEvent(&*m_driver); }

    std::optional<AnalyticsEventLog> m_analytics;
    // Held by the fixture because the scan event carries a pointer to it, which must stay valid
    // for the whole test body.
    std::optional<Driver> m_driver;
};

// A button and the minigame it is pressed in: the rows below follow, ram and let go in PATROL, and
// fine or arrest in INTERROGATION.
struct Press {
    PlayerChoice choice;
    MinigameType type;
};

// One car's story and the event it must give. The presses are sent in order and the last one is
// the deciding one, so the list must not be empty.
struct CarResultCase {
    const char* name;
    bool overridden;
    std::vector<Press> presses;
    std::string followed;  // text 1
    std::string decided;   // text 2
    int pullOvers;         // int 0
    int rams;              // int 1
    bool letGoWhileFollowing;
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages instead of
// dumping the bytes of the struct.
void PrintTo(const CarResultCase& row, std::ostream* out) { *out << row.name; }

// Adds only the parameter interface, since the fixture already derives from testing::Test and
// TestWithParam would bring in that base a second time.
class CarResultTest : public GameAnalyticsTest, public testing::WithParamInterface<CarResultCase> {};

TEST_P(CarResultTest, TheCarsFateIsSentOnceWhenItsLastDecisionIsMade) {
    const CarResultCase& row = GetParam();
    ShowDriver();
    if (row.overridden) GameplayEvents::SendCarOverridden(nullptr);
    // Covers every press but the last, none of which may send the event yet. Writing press + 1 <
    // size() avoids the wrap-around of size() - 1 on an empty list; a row with one press skips the
    // loop.
    for (std::size_t press = 0; press + 1 < row.presses.size(); ++press) {
        GameplayEvents::SendUIButtonPressEvent(row.presses[press].choice, row.presses[press].type);
        EXPECT_TRUE(m_analytics->Named("car_result").empty()) << "press " << press;
    }
    GameplayEvents::SendUIButtonPressEvent(row.presses.back().choice, row.presses.back().type);
    // Buttons after the decision belong to no car until the next one is scanned.
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL);

    const auto sent = m_analytics->Named("car_result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Text(sent[0], 0), "Granny");
    EXPECT_EQ(Text(sent[0], 1), row.followed);
    EXPECT_EQ(Text(sent[0], 2), row.decided);
    EXPECT_EQ(Int(sent[0], 0), row.pullOvers);
    EXPECT_EQ(Int(sent[0], 1), row.rams);
    EXPECT_EQ(Int(sent[0], 2), Progress().GetCurrentLevel());
    EXPECT_EQ(Bool(sent[0], 0), row.letGoWhileFollowing);
    EXPECT_EQ(Bool(sent[0], 1), row.overridden);
}

using C = PlayerChoice;
using M = MinigameType;

// The first patrol press sets text 1 and is not counted; only later ones add to the ints. Three PA
// presses then LET_GO give 2 pull-overs, while PA then RAM gives 0 pull-overs and 1 ram, and RAM
// as the first press gives 0 rams. Text 2 is the interrogation's decision; without one it is
// "not_used" after letting go at once, but empty after following.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CarResultTest,
    testing::Values(
        CarResultCase{"FollowedThenLetGo",
                      false,
                      {{C::PA, M::PATROL}, {C::PA, M::PATROL}, {C::PA, M::PATROL}, {C::LET_GO, M::PATROL}},
                      "following_let_go",
                      "",
                      2,
                      0,
                      true},
        CarResultCase{"LetGoAtOnce", false, {{C::LET_GO, M::PATROL}}, "let_go", "not_used", 0, 0, false},
        CarResultCase{"RammedThenFined", false, {{C::RAM, M::PATROL}, {C::FINE, M::INTERROGATION}}, "ram", "fine", 0,
                      0, false},
        CarResultCase{"ACarInPlaceOfAnotherFollowedRammedAndArrested",
                      true,
                      {{C::PA, M::PATROL}, {C::RAM, M::PATROL}, {C::ARREST, M::INTERROGATION}},
                      "follow",
                      "arrest",
                      0,
                      1,
                      false}),
    [](const testing::TestParamInfo<CarResultCase>& info) { return std::string(info.param.name); });

// The first stage has three scans, a truck and 2.5 seconds, the second a single scan and no truck.
// Had the counts carried over, the second event would show 4 scans and a true truck flag.
TEST_F(GameAnalyticsTest, AStageEndCountsItsScansAndTruckAndTheNextStageStartsAfresh) {
    m_game->StartGame();
    for (int car = 0; car < 3; ++car) ShowDriver();
    GameplayEvents::SendMoneyTruckScanned(nullptr);
    // Half a second beyond the 2 expected, so a frame more or less cannot change the whole
    // seconds.
    RunFor(2.5f);
    ASSERT_TRUE(m_game->CompleteStage(false));

    m_game->StartGame();
    ShowDriver();
    ASSERT_TRUE(m_game->CompleteStage(false));

    const auto sent = m_analytics->Named("stage_end");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Int(sent[0], 0), 0);
    EXPECT_EQ(Int(sent[0], 3), 0);
    EXPECT_EQ(Text(sent[0], 1), "C01");
    EXPECT_EQ(Bool(sent[0], 0), false) << "not a story level";
    EXPECT_EQ(Int(sent[0], 1), 2) << "whole seconds played";
    EXPECT_EQ(Int(sent[0], 2), 3);
    EXPECT_EQ(Bool(sent[0], 1), true);
    EXPECT_EQ(Int(sent[1], 0), 1);
    EXPECT_EQ(Int(sent[1], 2), 1);
    EXPECT_EQ(Bool(sent[1], 1), false);
}

TEST_F(GameAnalyticsTest, TheStageEndsResultIsTheDecisionsResultTextOrAStoryFailure) {
    m_game->StartGame();
    // This single decision must pick the "great" entry of the set-up's flavour texts, not "poor".
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::LET_GO);
    ASSERT_TRUE(m_game->CompleteStage(false));
    m_game->StartGame();
    // The failure itself sends the second stage's event, which is why two events are expected in
    // all and not three.
    GameplayEvents::SendPoliceStoryFail();
    ASSERT_TRUE(m_game->CompleteStage(false));  // after the failure's send: no event of its own

    const auto sent = m_analytics->Named("stage_end");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Text(sent[0], 0), "great");
    EXPECT_EQ(Text(sent[1], 0), "failed");
}

// A result counts only between the start of a CHASE and its first result. The loss before any
// start and the win after a PATROL start send nothing; after the CHASE start the loss is sent with
// false, and the win behind it finds the chase already closed.
TEST_F(GameAnalyticsTest, AWinOrLossWithNoChaseUnderWaySendsNothing) {
    engine::GameObject::Create("Chase")->AddComponent<PursuitAnalytics>();
    GameplayEvents::SendMinigameLoseEvent();
    GameplayEvents::SendMinigameStarted(MinigameType::PATROL);
    GameplayEvents::SendMinigameWinEvent();
    EXPECT_TRUE(m_analytics->Named("pursuit_end").empty());

    GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
    GameplayEvents::SendMinigameLoseEvent();
    GameplayEvents::SendMinigameWinEvent();
    const auto sent = m_analytics->Named("pursuit_end");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bool(sent[0], 0), false);
}

// Crashing and skipping are independent, which gives the four outcomes of the rows below; a
// restart without a crash counts as a success.
struct DrivingCase {
    const char* name;
    bool crashed;
    bool skipped;  // else the attempt ends with a restart
    std::string outcome;
};

void PrintTo(const DrivingCase& row, std::ostream* out) { *out << row.name; }

class DrivingChaseTest : public GameAnalyticsTest, public testing::WithParamInterface<DrivingCase> {};

// The two restart events differ in meaning: "Restarted" opens an attempt, "Restarting" ends the
// one under way. The 1.5 seconds between them are sent as 1 whole second.
TEST_P(DrivingChaseTest, AnAttemptIsSentOnceWithItsOutcomeAndSeconds) {
    const DrivingCase& row = GetParam();
    engine::GameObject::Create("Chase")->AddComponent<CarChaseAnalytics>();
    GameplayEvents::SendRestartedDrivingMinigameEvent();
    RunFor(1.5f);
    if (row.crashed) GameplayEvents::SendPlayerCrashedEvent();
    if (row.skipped)
        GameplayEvents::SendStartedSkipDrivingMinigameEvent();
    else
        GameplayEvents::SendRestartingDrivingMinigameEvent();
    // A level's completion closes an attempt that is still open, so a second event here would show
    // that the restart or skip had not ended it.
    ZRGameCore::Events::GameCoreEvents::SendGameplayLevelCompletedEvent();  // nothing left open

    const auto sent = m_analytics->Named("generic_event_0");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Text(sent[0], 0), row.outcome);
    EXPECT_EQ(Int(sent[0], 0), Progress().GetCurrentLevel());
    EXPECT_EQ(Int(sent[0], 1), 1);
}

// In the last row the skip does not hide the earlier crash: the outcome joins both.
INSTANTIATE_TEST_SUITE_P(Outcomes, DrivingChaseTest,
                         testing::Values(DrivingCase{"Success", false, false, "success"},
                                         DrivingCase{"Crashed", true, false, "fail"},
                                         DrivingCase{"Skipped", false, true, "skipped"},
                                         DrivingCase{"CrashedThenSkipped", true, true, "fail_skipped"}),
                         [](const testing::TestParamInfo<DrivingCase>& info) { return std::string(info.param.name); });

// No "Restarted" event comes first here, so the first attempt must already be open once the stage
// has started. The crash makes that one "fail"; the next opens with the crash forgotten and is
// sent as "success" by the stage's completion, with no restart or skip to end it.
TEST_F(GameAnalyticsTest, ADrivingChaseCrashIsToldOnlyOfItsAttemptAndTheLevelsCompletionClosesTheLast) {
    engine::GameObject::Create("Chase")->AddComponent<CarChaseAnalytics>();
    m_game->StartGame();
    GameplayEvents::SendPlayerCrashedEvent();
    GameplayEvents::SendRestartingDrivingMinigameEvent();
    GameplayEvents::SendRestartedDrivingMinigameEvent();
    ASSERT_TRUE(m_game->CompleteStage(false));

    const auto sent = m_analytics->Named("generic_event_0");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Text(sent[0], 0), "fail");
    EXPECT_EQ(Text(sent[1], 0), "success");
}

}  // namespace
