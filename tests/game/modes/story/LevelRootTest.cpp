#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/modes/story/LevelRoot.h"
#include "game/save/BucketGameplay.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace {

using State = Stage::StagePassStates;
using ZRGameCore::Events::GameCoreEvents;

// Every level is the three-stage story level; its scene holds the level root, and the story has been
// started by the play tap.
class LevelRootTest : public zrtest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        Settings(R"({"policeStoryEveryXLevels": 1, "policeStoryLevelOrder": ["ps_level_pool"],
                     "policeStoryLevelsLoop": true})");
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::POLICE_STORY));
        m_root = engine::GameObject::Create("LevelRoot")->AddComponent<LevelRoot>();
        m_game->StartGame();
    }
    // The player passes the stage and its pass timeline plays to its end.
    void PassStage() const {
        GameplayEvents::SendDecisionInputEvent(State::NEXT_STAGE);
        m_root->AnimationComplete(false);
    }

    LevelRoot* m_root = nullptr;
    int m_stageCompletions = 0;
    int m_stagesStarted = 0;
    ZRCore::Subscription m_completed =
        GameCoreEvents::GameplayStageComplete().Subscribe([this] { ++m_stageCompletions; });
    ZRCore::Subscription m_started = GameCoreEvents::GameStageStarted().Subscribe([this] { ++m_stagesStarted; });
};

TEST_F(LevelRootTest, ThreePassedStagesCompleteTheLevelOnceWithoutAFourthStage) {
    for (int stage = 0; stage < 3; ++stage) PassStage();
    m_root->CompleteLevel();

    EXPECT_EQ(m_stageCompletions, 3);
    EXPECT_EQ(m_stagesStarted, 3);  // the play tap's and the two after it
    EXPECT_EQ(BucketGameplay::GetPoliceStoryLevelsComplete(0), 1);
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
    EXPECT_EQ(m_root->currentStage(), 3);
}

TEST_F(LevelRootTest, ACompletionSignalInsideThePassTimelineCompletesTheStageOnce) {
    GameplayEvents::SendDecisionInputEvent(State::NEXT_STAGE);
    m_root->CompleteSignalReceived();
    m_root->AnimationComplete(false);

    EXPECT_EQ(m_stageCompletions, 1);
    EXPECT_EQ(m_stagesStarted, 2);
    EXPECT_EQ(Progress().GetCurrentStage(), 1);
}

TEST_F(LevelRootTest, ATaserOnTheSecondStageCompletesTheLevelAtOnce) {
    PassStage();
    GameplayEvents::SendDecisionInputEvent(State::TASER);
    m_root->CompleteSignalReceived();
    m_root->AnimationComplete(false);

    EXPECT_EQ(m_stageCompletions, 2);
    EXPECT_EQ(m_stagesStarted, 2);  // none after the taser
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
}

TEST_F(LevelRootTest, AFailShowsTheStagesFailTextAndARestartLaterStartsNoNewStage) {
    std::vector<std::string> failTexts;
    const auto shown =
        GameplayEvents::ShowPoliceStoryFail().Subscribe([&](const std::string& key) { failTexts.push_back(key); });
    int gameStarted = 0;
    const auto started = GameCoreEvents::GameStarted().Subscribe([&] { ++gameStarted; });

    PassStage();
    GameplayEvents::SendDecisionInputEvent(State::FAIL);
    m_root->WastedSignalReceived();
    m_root->ContinueLevel();

    EXPECT_EQ(failTexts, std::vector<std::string>{"Fail1"});
    EXPECT_EQ(gameStarted, 1);  // the second stage's own start; the restart of a later stage adds none
    EXPECT_EQ(m_stagesStarted, 2);
}

}  // namespace
