/*
 * Runs the game flow far enough to have a level manager, then checks which level it picks, which
 * flags that level carries, and how it swaps play modes. Settings, documents and remote values are
 * written before the flow starts, because the manager takes its levels from them. Tests of the
 * choice set the player's progress and have the manager choose again. Tests of the swaps compare
 * the current mode, the registered modes and the loaded scenes, at once and again a few frames
 * later.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/BucketGameplay.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace {

class LevelManagerTest : public zrtest::GameFlowFixture {
protected:
    void LaunchIntoPatrol() {
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    }
    // Both numbers must be stored before SetCurrentLevel, which works from them. Each call really
    // changes the saved progress and the current level, so later checks in a test see its effects.
    [[nodiscard]] std::string ChooseLevel(int level, int storyLevelsComplete) const {
        Progress().OverrideLevel(level);
        BucketGameplay::SetPoliceStoryLevelsComplete(storyLevelsComplete);
        m_levels->SetCurrentLevel();
        return LevelId();
    }
};

// The level is an index from 0, and an empty id means that no story level is due there.
struct StoryCase {
    const char* name;
    bool loop;
    int level;
    const char* id;
};

class StoryRuleTest : public LevelManagerTest, public testing::WithParamInterface<StoryCase> {};

// Every fifth level from a list with an id that is no story level of the game.
TEST_P(StoryRuleTest, EveryXthLevelIsTheNextStoryLevelOfTheValidOnes) {
    const StoryCase& c = GetParam();
    Settings(std::string(R"({"policeStoryEveryXLevels": 5, "policeStoryLevelOrder": ["ps_level_pool", "ps_level_moon",
             "ps_level_tank", "ps_level_ufo"], "policeStoryLevelsLoop": )") +
             (c.loop ? "true" : "false") + "}");
    StartFlow();
    EXPECT_EQ(m_levels->GetPoliceStoryLevel(c.level), c.id);
}

// Level 4 is the fifth, so it takes the first story level; 9 takes the second and 14 the third.
// With the invalid moon id left out, the valid ones are pool, tank and ufo. Level 19 asks for a
// fourth: without looping there is none, and with it the list starts again at pool.
INSTANTIATE_TEST_SUITE_P(Levels, StoryRuleTest,
                         testing::Values(StoryCase{"BeforeTheFirst", false, 3, ""},
                                         StoryCase{"First", false, 4, "ps_level_pool"},
                                         StoryCase{"SecondSkipsTheInvalidId", false, 9, "ps_level_tank"},
                                         StoryCase{"Third", false, 14, "ps_level_ufo"},
                                         StoryCase{"PastTheListWithoutLoop", false, 19, ""},
                                         StoryCase{"PastTheListWithLoop", true, 19, "ps_level_pool"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, APatrolLevelComesFromTheOrderAfterTheStoryLevelsPlayed) {
    Settings(R"({"policeStoryEveryXLevels": 5, "policeStoryLevelOrder": ["ps_level_pool"]})");
    LaunchIntoPatrol();

    // Index 4 is the fifth level, so the story level goes before anything in the patrol order.
    EXPECT_EQ(ChooseLevel(4, 0), "ps_level_pool");
    EXPECT_TRUE(m_levels->isPoliceStoryLevel());
    // Valid ids only: C01 C02 C03 C04 C05; level 3 after two story levels is index 1.
    EXPECT_EQ(ChooseLevel(3, 2), "C02");
    EXPECT_FALSE(m_levels->isPoliceStoryLevel());
}

TEST_F(LevelManagerTest, TheFlagsComeFromTheLevelRecordAndAVIPLevelCountsOnce) {
    Document("C02", R"("isRobberLevel": true, "isMoneyTruckLevel": true, "isVIPLevel": true)");
    LaunchIntoPatrol();
    EXPECT_FALSE(m_levels->isRobberLevel());

    (void)ChooseLevel(1, 0);
    // The same level is chosen a second time on purpose: the VIP count below must still be 1.
    m_levels->SetCurrentLevel();

    EXPECT_TRUE(m_levels->isRobberLevel());
    EXPECT_TRUE(m_levels->isMoneyTruckLevel());
    EXPECT_TRUE(m_levels->IsVIPLevel());
    EXPECT_FALSE(m_game->CanUserInteract());
    EXPECT_EQ(BucketGameplay::GetVipLevels(0), 1);
    EXPECT_EQ(BucketGameplay::GetVipLevelsLastSet(-1), 1);
}

// The prize box counts from 1: the level index 2 is the level numbered 3.
TEST_F(LevelManagerTest, EveryFewLevelsTheLevelBeingPreparedCarriesThePrizeKey) {
    LaunchIntoPatrol();
    // Taken by reference, so the changes below act on the live settings and the next choice of
    // level sees them.
    ZRVorna::PrizeBoxSettings& prizeBox =
        ZRCore::Umbrella::VornaGameSettings()->GetVornaGameSettings()->prizeBoxSettings;
    prizeBox.enabled = true;
    prizeBox.giveKeyEveryX = 3;
    std::vector<int> keyLevels;
    for (int level = 0; level < 7; ++level) {
        (void)ChooseLevel(level, 0);
        if (m_levels->isPrizeKeyLevel()) keyLevels.push_back(level);
    }
    // Of the numbers 1 to 7 only 3 and 6 divide by three, and these are the indices 2 and 5.
    EXPECT_EQ(keyLevels, (std::vector<int>{2, 5}));

    prizeBox.enabled = false;
    (void)ChooseLevel(2, 0);
    // Level 2 carried the key a moment ago, so only the switch can have taken it away.
    EXPECT_FALSE(m_levels->isPrizeKeyLevel());
}

TEST_F(LevelManagerTest, AnOrderWithoutAValidLevelFallsBackToTheShippedOne) {
    // The remote order is not empty, but its one id is not valid, so nothing playable is left of
    // it.
    SetRemote("LevelOrder", R"({"orderedLevelIDs": ["X99"]})");
    LaunchIntoPatrol();
    EXPECT_EQ(LevelId(), "C01");
}

TEST_F(LevelManagerTest, TheInterrogationPausesThePatrolWhichIsReusedWhenItComesBack) {
    LaunchIntoPatrol();
    Minigame* patrol = m_levels->GetCurrentMiniGame();

    m_levels->LoadMinigame(MinigameType::INTERROGATION);
    // The pause is there at once, before the interrogation's scene has had a frame to load.
    EXPECT_TRUE(patrol->IsPaused());
    ASSERT_TRUE(RunUntilRegistered(MinigameType::INTERROGATION));
    EXPECT_NE(m_levels->GetCurrentMiniGame(), patrol);

    m_levels->LoadMinigame(MinigameType::PATROL);
    RunFrames(2);
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::INTERROGATION));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(LevelManager::INTERROGATION_SCENE).isLoaded());
    // The same object comes back, which shows that the patrol was kept and not built again.
    EXPECT_EQ(m_levels->GetCurrentMiniGame(), patrol);
    EXPECT_FALSE(patrol->IsPaused());
    EXPECT_EQ(CurrentScreen(), "StartScreen(Clone)");
    // The list keeps a scene's name after the scene is unloaded, so the interrogation is still in
    // it. The patrol stands there once because returning to it loaded nothing.
    EXPECT_EQ(m_levels->LoadedScenes(),
              (std::vector<std::string>{LevelManager::PATROL_SCENE, LevelManager::INTERROGATION_SCENE}));
}

TEST_F(LevelManagerTest, AForcedCleanUpUnloadsThePatrolWhichIsNoLongerCurrent) {
    LaunchIntoPatrol();
    m_levels->LoadMinigame(MinigameType::CITY_MAP);
    // Its scene is still unloading: a car spawned meanwhile must not join the patrol's pausables.
    EXPECT_EQ(m_levels->GetCurrentMiniGame(), nullptr);
    // The mode stops being current at once, but its registration and scene are checked only after
    // these frames, when the unloading has run.
    RunFrames(2);
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::PATROL));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(LevelManager::PATROL_SCENE).isLoaded());
}

// The release counts the engine's smoothed frame time, and so does the test. The loading manager
// recomputes its progress only when an entry changes: an entry of the test's own, at 0, shows
// the level manager's entry completing as a rise.
TEST_F(LevelManagerTest, TheFirstPlayModeKeepsTheLoadingScreenForTwoSmoothedSecondsAfterItRegisters) {
    // It has to be in place before the flow starts, so that the level manager's entry is
    // registered with it. As it is a local, the pointer to it is withdrawn at the end of the test.
    ZRCore::Loading::LoadingManager loading;
    ZRCore::Umbrella::InitialiseLoading(&loading);
    StartFlow();
    loading.Register("Probe", 1.0f, false, false);
    RunFrames(1);
    // The frame before lets the flow register its own entry; setting the probe then forces a
    // recompute, so keptAt is a current value below 1.
    loading.SetProgress("Probe", 0.0f);
    const float keptAt = loading.Progress();
    ASSERT_LT(keptAt, 1.0f);
    ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    ASSERT_EQ(loading.Progress(), keptAt) << "the level manager keeps the loading screen";
    float smoothed = engine::Time::smoothDeltaTime();  // the release counts the frame of the registration
    // The frame limit ends the loop if the release never comes, and the check after it then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 1000 && loading.Progress() == keptAt; ++frame) {
        RunFrames(1);
        smoothed += engine::Time::smoothDeltaTime();
    }
    EXPECT_GT(loading.Progress(), keptAt);
    EXPECT_GT(smoothed, LevelManager::LOADING_SETTLE_SECONDS);
    // The upper bound allows under three frames beyond the settle time, so a release that comes
    // late fails as well as an early one.
    EXPECT_LT(smoothed, LevelManager::LOADING_SETTLE_SECONDS + 3.0f * engine::Time::smoothDeltaTime());
    ZRCore::Umbrella::InitialiseLoading(nullptr);
}

}  // namespace
