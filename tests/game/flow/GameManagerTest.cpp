#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace {

using ZRGameCore::Events::GameCoreEvents;

class GameManagerTest : public zrtest::GameFlowFixture {
protected:
    // Launch into the first level's patrol, its start screen shown.
    void LaunchIntoPatrol() {
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        ASSERT_EQ(CurrentScreen(), "StartScreen(Clone)");
    }
};

TEST_F(GameManagerTest, ALaunchStartsTheStoredLevelAtStageZero) {
    Progress().OverrideLevel(2);
    Progress().OverrideStage(2);
    LaunchIntoPatrol();
    EXPECT_EQ(Progress().GetCurrentStage(), 0);
    EXPECT_EQ(LevelId(), "C03");  // level 2 of the order once the filter took out X99
}

TEST_F(GameManagerTest, ACompletedLevelStepsInOrderAndShowsItsScreenOnlyAfterTheInterstitial) {
    LaunchIntoPatrol();
    m_game->StartGame();
    const int playsBefore = m_useStats->GetTotalNumberOfPlays();

    std::vector<std::string> steps;
    const auto completed = GameCoreEvents::GameplayLevelCompleted().Subscribe([&] {
        steps.push_back("completed: day " + std::to_string(BucketGameplay::GetDayOfWeek(-1)) + ", themes " +
                        std::to_string(BucketGameplay::GetUnlockedThemes({}).size()) + ", level " + LevelId() +
                        ", plays " + std::to_string(m_useStats->GetTotalNumberOfPlays() - playsBefore));
    });
    m_ads->onRequest = [&](const std::string& location) {
        steps.push_back(location + ": plays " + std::to_string(m_useStats->GetTotalNumberOfPlays() - playsBefore) +
                        ", screen " + CurrentScreen());
    };

    EXPECT_TRUE(m_game->CompleteStage(false));
    EXPECT_FALSE(m_game->GameStarted());
    EXPECT_EQ(steps, (std::vector<std::string>{"completed: day 1, themes 1, level C02, plays 0",
                                               "interstitial_before_end: plays 1, screen PatrolGameScreen(Clone)"}));
    m_ads->FinishAll();
    EXPECT_EQ(CurrentScreen(), "LevelCompleteScreen(Clone)");
    EXPECT_EQ(Progress().GetCurrentLevel(), 1);
}

TEST_F(GameManagerTest, ASecondPlayTapStartsThePlayModeAgainButNotTheStage) {
    LaunchIntoPatrol();
    int gameStarted = 0;
    int stagesStarted = 0;
    int minigameStarted = 0;
    const auto started = GameCoreEvents::GameStarted().Subscribe([&] { ++gameStarted; });
    const auto stage = GameCoreEvents::GameStageStarted().Subscribe([&] { ++stagesStarted; });
    const auto minigame = GameplayEvents::MinigameStarted().Subscribe([&](MinigameType) { ++minigameStarted; });

    m_game->StartGame();
    m_game->StartGame();

    EXPECT_EQ(gameStarted, 1);
    EXPECT_EQ(stagesStarted, 1);
    EXPECT_EQ(minigameStarted, 2);
    EXPECT_TRUE(m_game->GameStarted());
}

TEST_F(GameManagerTest, TheResetWaitsUntilTheFadeCoversTheScreenAndThePopUpThenGoes) {
    m_assets.Write("Animators/PopUpFadeTransition.json", R"({"name": "Fade", "defaultState": "Idle", "states": [
        {"name": "Intro", "length": 0.25}, {"name": "Outro", "length": 0.25}, {"name": "Idle", "length": 0},
        {"name": "FadeIn", "length": 0.5}, {"name": "FadeOut", "length": 0.5}]})");
    PopUpFadeTransitionTemplates::Register();
    LaunchIntoPatrol();
    m_game->StartGame();
    ASSERT_TRUE(m_game->CompleteStage(false));
    m_ads->FinishAll();
    m_ads->requests.clear();

    m_game->LevelCompleteReset();
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 1);
    RunFor(0.4f);
    EXPECT_EQ(m_levels->LoadedScenes().size(), 1u);  // the patrol of the level just completed
    RunFor(0.2f);
    EXPECT_EQ(m_levels->LoadedScenes().size(), 2u);  // cleaned up and loaded again for the next level
    EXPECT_TRUE(m_ads->requests.empty());
    RunFor(1.0f);
    EXPECT_EQ(m_ads->requests, std::vector<std::string>{"interstitial_rolling_car"});
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0);
}

TEST_F(GameManagerTest, FiveLevelsBringTheDayBackToTheFirst) {
    LaunchIntoPatrol();
    std::vector<int> days;
    for (int level = 0; level < LevelManager::DAYS_OF_THE_WEEK; ++level) {
        m_game->IncDay();
        days.push_back(BucketGameplay::GetDayOfWeek(-1));
    }
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 0}));
}

struct CityMapCase {
    const char* name;
    bool integration;
    int level;
    int lastMapLevel;
    bool opens;
};

class CityMapRuleTest : public GameManagerTest, public testing::WithParamInterface<CityMapCase> {};

TEST_P(CityMapRuleTest, OpensEveryIntervalButNeverAtTheFirstLevel) {
    const CityMapCase& c = GetParam();
    Settings(R"({"policeStoryEveryXLevels": 0})",
             std::string(R"({"cityMetagameIntegration": )") + (c.integration ? "true" : "false") +
                 R"(, "cityMetagameIntegrationAppearsEveryXLevel": 2})");
    LaunchIntoPatrol();
    BucketGameplay::SetLastLevelStartedWithCityMap(c.lastMapLevel);
    Progress().OverrideLevel(c.level);
    EXPECT_EQ(m_game->ShouldStartWithCityMap(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Levels, CityMapRuleTest,
                         testing::Values(CityMapCase{"LevelZero", true, 0, -4, false},
                                         CityMapCase{"BeforeTheInterval", true, 1, 0, false},
                                         CityMapCase{"AtTheInterval", true, 2, 0, true},
                                         CityMapCase{"AgainAtTheLevelItOpened", true, 2, 2, false},
                                         CityMapCase{"TheNextInterval", true, 4, 2, true},
                                         CityMapCase{"SwitchedOff", false, 4, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, AStoryLevelOnACityMapLevelPlaysTheStory) {
    Settings(R"({"policeStoryEveryXLevels": 3, "policeStoryLevelOrder": ["ps_level_pool"]})",
             R"({"cityMetagameIntegration": true, "cityMetagameIntegrationAppearsEveryXLevel": 2})");
    Progress().OverrideLevel(2);
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::POLICE_STORY));
    EXPECT_EQ(m_levels->LoadedScenes(), std::vector<std::string>{STORY_SCENE});
    EXPECT_EQ(BucketGameplay::GetLastLevelStartedWithCityMap(0), 0);
}

}  // namespace
