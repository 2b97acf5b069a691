/*
 * Plays generated story levels through the fixture and checks the current timeline, the ad
 * requests and the completion count. StartLevelOf builds a level with one decision per stage and
 * StartGame begins it. After that a test waits for a stage's buttons and chooses, or hands the
 * remaining stages to PassEveryStage. The fail cases first pass up to the stage under test, choose
 * wrongly there, and then pass what is left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "tests/game/modes/story/StoryLevelFixture.h"

namespace {

using State = Stage::StagePassStates;
using zrtest::StoryLevelFixture;

int Requests(const std::vector<std::string>& requests, std::string_view location) {
    return static_cast<int>(std::count(requests.begin(), requests.end(), std::string(location)));
}

class StoryLevelTest : public StoryLevelFixture {
protected:
    void StartLevelOf(int stages) {
        std::vector<std::string> decisions;
        // Decision indices start at 0 while timeline names start at 1, so stage 0 waits in
        // "Stage1-Idle".
        for (int i = 0; i < stages; ++i) decisions.push_back(DecisionJson(i));
        StartStory(decisions);
    }
};

TEST_F(StoryLevelTest, ALevelShowsItsFirstIdlePoseUntilThePlayTapThenPlaysEveryStageToItsCompletionOnce) {
    StartLevelOf(3);
    RunFor(3.0f);
    EXPECT_EQ(CurrentTimeline(), "Stage1-Idle");
    EXPECT_EQ(m_timelines->currentTimeline()->state(), engine::timeline::PlayState::Paused);
    EXPECT_TRUE(ShownButtons().empty());

    m_game->StartGame();
    ASSERT_TRUE(RunUntilButtons());
    // Stage 0's buttons come without an interstitial; every later stage's after one.
    EXPECT_EQ(Requests(m_ads->requests, AdLocations::INTERSTITIAL_POLICE_STORY_BUTTON_DISPLAY), 0);
    Choose(State::NEXT_STAGE);
    ASSERT_TRUE(PassEveryStage(2));

    // Of three stages, stages 1 and 2 ask for an ad at display, which makes 2, and all three ask
    // for one at the press, which makes 3.
    EXPECT_EQ(Requests(m_ads->requests, AdLocations::INTERSTITIAL_POLICE_STORY_BUTTON_DISPLAY), 2);
    EXPECT_EQ(Requests(m_ads->requests, AdLocations::INTERSTITIAL_POLICE_STORY_BUTTON_PRESS), 3);
    EXPECT_EQ(StoryLevelsComplete(), 1);
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
    // The extra seconds give a repeated completion time to show up in the count.
    RunFor(3.0f);
    EXPECT_EQ(StoryLevelsComplete(), 1);
}

TEST_F(StoryLevelTest, AOneStageLevelCompletesOnItsPassAndHoldsThePassTimelineOnItsEnd) {
    StartLevelOf(1);
    m_game->StartGame();
    ASSERT_TRUE(PassEveryStage(1));

    EXPECT_EQ(StoryLevelsComplete(), 1);
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
    EXPECT_EQ(CurrentTimeline(), "Stage1-Pass");
    EXPECT_EQ(m_timelines->currentTimeline()->state(), engine::timeline::PlayState::Paused);
}

struct FailCase {
    int stage;
    const char* replayed;  // the timeline the restart plays
    const char* waiting;   // the timeline the stage then waits in
};

class StoryFailTest : public StoryLevelTest, public testing::WithParamInterface<FailCase> {};

TEST_P(StoryFailTest, AWrongChoiceFailsTheStageShowsItsTextAndReplaysItsLeadInBeforeItsButtonsReturn) {
    const FailCase& fail = GetParam();
    StartLevelOf(3);
    std::vector<std::string> failTexts;
    // Declared after failTexts, so the handle is destroyed before the vector its callback writes
    // to.
    const auto shown =
        GameplayEvents::ShowPoliceStoryFail().Subscribe([&](const std::string& key) { failTexts.push_back(key); });
    std::string replayed;
    const auto restarted = GameplayEvents::DecisionInputEvent().Subscribe([&](State state) {
        // Sampled at the restart itself, because by the next buttons the stage may have moved on:
        // stage 2 replays "Stage2-Pass" but then waits in "Stage3-Idle".
        if (state == State::RESTART) replayed = CurrentTimeline();
    });
    m_game->StartGame();
    for (int stage = 0; stage < fail.stage; ++stage) {
        ASSERT_TRUE(RunUntilButtons());
        Choose(State::NEXT_STAGE);
    }
    ASSERT_TRUE(RunUntilButtons());
    Choose(State::FAIL);
    ASSERT_TRUE(RunUntilButtons());

    // Comparing the whole vector checks the key and also that the text was shown a single time.
    EXPECT_EQ(failTexts, std::vector<std::string>{"Wasted" + std::to_string(fail.stage)});
    EXPECT_EQ(replayed, fail.replayed);
    EXPECT_EQ(CurrentTimeline(), fail.waiting);
    EXPECT_EQ(LevelRoot::Instance()->currentStage(), fail.stage);
    EXPECT_EQ(Requests(m_ads->requests, AdLocations::INTERSTITIAL_POLICE_STORY_FAIL), 1);
    EXPECT_EQ(StoryLevelsComplete(), 0);

    // A fail keeps the stages already passed: after failing stage 2, 3 - 2 = 1 stage is left.
    ASSERT_TRUE(PassEveryStage(3 - fail.stage));
    EXPECT_EQ(StoryLevelsComplete(), 1);
}

// Stage 0 has no earlier pass timeline to lead in with, so it replays its own idle one.
INSTANTIATE_TEST_SUITE_P(Stages, StoryFailTest,
                         testing::Values(FailCase{0, "Stage1-Idle", "Stage1-Idle"},
                                         FailCase{2, "Stage2-Pass", "Stage3-Idle"}));

}  // namespace
