// The story level's analytics events as its real scene sends them: each stage's decision
// ("choice_game_end") and each stage's end ("stage_end").

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/screens/story/ChoicePanel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "tests/game/modes/story/StoryLevelFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace {

using State = Stage::StagePassStates;
using zrtest::AnalyticsEventLog;
using Table = AnalyticsEventLog::Table;

// A slot is the number at the end of a generic parameter's name, so Text(event, 2) reads
// "generic_string_2". Text, Int and Bool number their slots separately: slot 0 names a different
// parameter in each.
[[nodiscard]] std::string Text(const Table& event, int slot) {
    return AnalyticsEventLog::Text(event, "generic_string_" + std::to_string(slot));
}
[[nodiscard]] int Int(const Table& event, int slot) {
    return AnalyticsEventLog::Int(event, "generic_int_" + std::to_string(slot));
}
// The result is empty when the parameter is missing and also when it holds something other than a
// bool. Comparing it with true then fails in both cases, just as it does for a stored false.
[[nodiscard]] std::optional<bool> Bool(const Table& event, int slot) {
    const auto* value = event.Find("generic_bool_" + std::to_string(slot));
    const bool* flag = value ? value->As<bool>() : nullptr;
    return flag ? std::optional<bool>(*flag) : std::nullopt;
}

class StoryAnalyticsTest : public zrtest::StoryLevelFixture {
protected:
    void SetUp() override {
        StoryLevelFixture::SetUp();
        m_analytics.emplace();
    }
    // Whole seconds since the start the test noted.
    [[nodiscard]] int SecondsSince(float start) const { return static_cast<int>(engine::Time::time() - start); }

    // Optional so that the log is made in SetUp, once the base fixture is ready, and not when the
    // test object is constructed. It stays alive through TearDown.
    std::optional<AnalyticsEventLog> m_analytics;
};

TEST_F(StoryAnalyticsTest, APassedThenAFailedStageAreEachReportedAsADecisionAndAStageEnd) {
    StartStory({DecisionJson(0), DecisionJson(1)});
    const float started = engine::Time::time();
    m_game->StartGame();
    ASSERT_TRUE(RunUntilButtons());
    // Noted before the choice is made, because the event counts the seconds up to the decision.
    // Read after the next stage has come up, it would include that wait as well.
    const int firstDecision = SecondsSince(started);
    Choose(State::NEXT_STAGE);
    ASSERT_TRUE(RunUntilButtons());
    Choose(State::FAIL);
    RunFor(3.5f);  // the fail timeline, at whose end the stage is failed

    const auto choices = m_analytics->Named("choice_game_end");
    ASSERT_EQ(choices.size(), 2u);
    // Int 1 is the stage's index and int 2 the seconds taken to decide. Text 0 tells whether the
    // taser was offered, text 1 whether it was used, and text 2 how the decision turned out.
    EXPECT_EQ(Int(choices[0], 0), 0);
    EXPECT_EQ(Int(choices[0], 1), 0);
    EXPECT_EQ(Text(choices[0], 0), "no_option");
    EXPECT_EQ(Text(choices[0], 1), "no_taser");
    EXPECT_EQ(Text(choices[0], 2), "success");
    EXPECT_EQ(Int(choices[0], 2), firstDecision);
    EXPECT_EQ(Int(choices[1], 1), 1);
    EXPECT_EQ(Text(choices[1], 2), "fail");

    const auto ends = m_analytics->Named("stage_end");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(Text(ends[0], 0), "passed");
    EXPECT_EQ(Text(ends[0], 1), "ps_level_pool");
    EXPECT_EQ(Bool(ends[0], 0), true) << "a story level";
    // In this event the stage's index sits in int 3, not in int 1 as in the decision event.
    EXPECT_EQ(Int(ends[0], 3), 0);
    EXPECT_EQ(Text(ends[1], 0), "failed");
    EXPECT_EQ(Int(ends[1], 3), 1);
}

// One way of offering and answering a decision, with the two texts expected for it. The taser
// counts as offered when both offerTaser and taserEnabled are true; either one being false gives
// "no_option".
struct TaserCase {
    const char* name;
    bool offerTaser;    // the backend's story setting
    bool taserEnabled;  // the stage's decision
    bool useTaser;
    const char* offered;  // text 0
    const char* used;     // text 1
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TaserCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const TaserCase& row, std::ostream* out) { *out << row.name; }

class StoryTaserAnalyticsTest : public StoryAnalyticsTest, public testing::WithParamInterface<TaserCase> {};

TEST_P(StoryTaserAnalyticsTest, TheDecisionTellsWhetherTheTaserWasOfferedAndUsed) {
    const TaserCase& row = GetParam();
    // The second argument of DecisionJson is one more JSON member, written out as "taserEnabled":
    // true or "taserEnabled": false.
    StartStory({DecisionJson(0, std::string(R"("taserEnabled": )") + (row.taserEnabled ? "true" : "false"))},
               row.offerTaser);
    m_game->StartGame();
    ASSERT_TRUE(RunUntilButtons());
    // Pressing the taser button is itself the decision, so no Choose follows it. Both branches
    // must give exactly one event, and both end in "success".
    if (row.useTaser)
        engine::Object::FindObjectOfType<ChoicePanel>()->Button_TaserActivated();
    else
        Choose(State::NEXT_STAGE);

    const auto choices = m_analytics->Named("choice_game_end");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(Text(choices[0], 0), row.offered);
    EXPECT_EQ(Text(choices[0], 1), row.used);
    EXPECT_EQ(Text(choices[0], 2), "success");
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    TaserOffers, StoryTaserAnalyticsTest,
    testing::Values(TaserCase{"Used", true, true, true, "taser", "taser_used"},
                    TaserCase{"OfferedNotUsed", true, true, false, "taser", "no_taser"},
                    TaserCase{"SwitchedOffInTheBackend", false, true, false, "no_option", "no_taser"},
                    TaserCase{"NotAllowedByTheStage", true, false, false, "no_option", "no_taser"}),
    [](const testing::TestParamInfo<TaserCase>& info) { return std::string(info.param.name); });

TEST_F(StoryAnalyticsTest, ARestartDecidesNothingAndTheStagesEventWaitsForTheSessionFlush) {
    StartStory({DecisionJson(0), DecisionJson(1)});
    m_game->StartGame();
    ASSERT_TRUE(RunUntilButtons());
    // Neither RESTART nor NONE is a decision: both calls leave the stage's event open and send
    // nothing.
    GameplayEvents::SendPoliceStoryDecisionAnalytics(State::RESTART);
    GameplayEvents::SendPoliceStoryDecisionAnalytics(State::NONE);
    EXPECT_TRUE(m_analytics->Named("choice_game_end").empty());
    // A new stage start opens its own event; the first stays open.
    GameplayEvents::SendPoliceStoryStageStarted();
    EXPECT_TRUE(m_analytics->Named("choice_game_end").empty());

    m_analytics->Manager().FlushSession();
    const auto flushed = m_analytics->Named("choice_game_end");
    // One event comes from the stage StartGame began and one from the extra stage start above. The
    // flush sends both, although neither was decided.
    ASSERT_EQ(flushed.size(), 2u);
    for (const Table& event : flushed) {
        EXPECT_EQ(Int(event, 0), 0);
        EXPECT_EQ(Text(event, 2), "") << "no decision was made";
    }
}

}  // namespace
