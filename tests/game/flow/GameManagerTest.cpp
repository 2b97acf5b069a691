/*
 * Drives the game manager over the fixture's real services through launch, play modes, level
 * completion and reset, and checks the order and timing of what happens. Whatever a launch should
 * see, such as settings, scenes or a stored level, is put in place before StartFlow. Events, the
 * current screen, the registered play modes and the recorded ad requests then show what the
 * manager did. Interstitials stay pending until FinishAll, and RunFor moves time on, so tests can
 * look at the state before and after an ad or a fade.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/CompletableScreen.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"
#include "game/themes/ThemeManager.h"
#include "game/themes/data/LightingScriptable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/UserInterface/Screen.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace {

using ZRGameCore::Events::GameCoreEvents;

// Adds to the flow fixture the launch that most tests begin with, and the fade and extra scenes
// that some of them need. The fade and scenes are registered separately, so a test takes on just
// what it uses.
class GameManagerTest : public zrtest::GameFlowFixture {
protected:
    // Launch into the first level's patrol, its start screen shown.
    void LaunchIntoPatrol() {
        // A failed ASSERT ends this helper alone, not the test that called it. The screen name
        // carries "(Clone)" because screens are instances made from a template.
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        ASSERT_EQ(CurrentScreen(), "StartScreen(Clone)");
    }
    // The fade between play modes and levels: it covers the screen 0.5 s after it starts.
    void RegisterFade() const {
        // FadeIn's 0.5 s is the time the tests measure against: they look at 0.4 s, before the
        // screen is covered, and at 0.6 s, after it. Changing this length means changing those
        // waits too.
        m_assets.Write("Animators/PopUpFadeTransition.json", R"({"name": "Fade", "defaultState": "Idle", "states": [
            {"name": "Intro", "length": 0.25}, {"name": "Outro", "length": 0.25}, {"name": "Idle", "length": 0},
            {"name": "FadeIn", "length": 0.5}, {"name": "FadeOut", "length": 0.5}]})");
        PopUpFadeTransitionTemplates::Register();
    }
    // The play modes that the patrol level itself does not load.
    static void RegisterPlayModeScenes() {
        // A scene must be registered under its name before the level manager is asked to load it.
        // The fixture already registers the interrogation and the story, and the patrol registers
        // itself.
        RegisterMinigameScene(LevelManager::CHASE_SCENE, MinigameType::CHASE, true);
        RegisterMinigameScene(LevelManager::LICENSE_SCENE, MinigameType::LICENSE, true);
        RegisterMinigameScene(LevelManager::VIP_SCENE, MinigameType::VIP, true);
        RegisterMinigameScene(LevelManager::CITY_MAP, MinigameType::CITY_MAP, true);
    }
};

// The cosmetics screen as its openers see it: it hands back through the callback they give it.
class ShopStandIn : public ZRUserInterface::Screen, public CompletableScreen {
public:
    // Keeps the callback instead of calling it, so a test can play the shop's back action at a
    // moment of its choice.
    void SetOnComplete(std::function<void()> onComplete) override { this->onComplete = std::move(onComplete); }
    std::function<void()> onComplete;
};

TEST_F(GameManagerTest, ALaunchStartsTheStoredLevelAtStageZero) {
    // Both values are stored before the launch so that it finds them. The level is kept while the
    // stage goes from 2 back to 0.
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
    // The text is built inside the handler, so it holds the state at the moment of the event, not
    // the state at the end of the test.
    const auto completed = GameCoreEvents::GameplayLevelCompleted().Subscribe([&] {
        steps.push_back("completed: day " + std::to_string(BucketGameplay::GetDayOfWeek(-1)) + ", themes " +
                        std::to_string(BucketGameplay::GetUnlockedThemes({}).size()) + ", level " + LevelId() +
                        ", plays " + std::to_string(m_useStats->GetTotalNumberOfPlays() - playsBefore));
    });
    // Runs inside the request, before the ad's finish callback is even stored, and so shows what
    // was already done when the ad was asked for.
    m_ads->onRequest = [&](const std::string& location) {
        steps.push_back(location + ": plays " + std::to_string(m_useStats->GetTotalNumberOfPlays() - playsBefore) +
                        ", screen " + CurrentScreen());
    };

    EXPECT_TRUE(m_game->CompleteStage(false));
    EXPECT_FALSE(m_game->GameStarted());
    // When the event is sent, the day has advanced and the next level, C02, is loaded, but the
    // play is not yet counted. The count goes up between the event and the ad request, while the
    // patrol's screen is still showing.
    EXPECT_EQ(steps, (std::vector<std::string>{"completed: day 1, themes 1, level C02, plays 0",
                                               "interstitial_before_end: plays 1, screen PatrolGameScreen(Clone)"}));
    // Finishing the ad is what brings up the level-complete screen; until then the flow waits.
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

    // The first tap raises all three counters. The second finds the game started and raises just
    // the play mode's, which gives 1, 1 and 2.
    m_game->StartGame();
    m_game->StartGame();

    EXPECT_EQ(gameStarted, 1);
    EXPECT_EQ(stagesStarted, 1);
    EXPECT_EQ(minigameStarted, 2);
    EXPECT_TRUE(m_game->GameStarted());
}

TEST_F(GameManagerTest, TheResetWaitsUntilTheFadeCoversTheScreenAndThePopUpThenGoes) {
    RegisterFade();
    LaunchIntoPatrol();
    m_game->StartGame();
    ASSERT_TRUE(m_game->CompleteStage(false));
    m_ads->FinishAll();
    // Drops the request made at completion, so the list below holds only what the reset asks for.
    m_ads->requests.clear();

    m_game->LevelCompleteReset();
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 1);
    // 0.4 s is short of the 0.5 s fade-in, so nothing may be reloaded yet, as the player could
    // still see it. The next 0.2 s pass that point.
    RunFor(0.4f);
    EXPECT_EQ(m_levels->LoadedScenes().size(), 1u);  // the patrol of the level just completed
    RunFor(0.2f);
    EXPECT_EQ(m_levels->LoadedScenes().size(), 2u);  // cleaned up and loaded again for the next level
    EXPECT_TRUE(m_ads->requests.empty());
    // Leaves time for the fade-out to end. The rolling-car ad is requested in this stretch, not at
    // the moment of the reload.
    RunFor(1.0f);
    EXPECT_EQ(m_ads->requests, std::vector<std::string>{"interstitial_rolling_car"});
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0);
}

TEST_F(GameManagerTest, FiveLevelsBringTheDayBackToTheFirst) {
    LaunchIntoPatrol();
    std::vector<int> days;
    // The day starts at 0 and wraps after the last one: 1, 2, 3, 4 and then 0 again.
    for (int level = 0; level < LevelManager::DAYS_OF_THE_WEEK; ++level) {
        m_game->IncDay();
        days.push_back(BucketGameplay::GetDayOfWeek(-1));
    }
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 0}));
}

// One question to the city-map rule: the switch, the current level, the level at which the map
// last opened, and the expected answer. The interval is 2 in every case.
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
    // Set after the launch, so the launch itself does not act on these values and the rule is
    // asked directly with them.
    BucketGameplay::SetLastLevelStartedWithCityMap(c.lastMapLevel);
    Progress().OverrideLevel(c.level);
    EXPECT_EQ(m_game->ShouldStartWithCityMap(), c.opens);
}

// The distance from the last map level decides: 2 - 0 and 4 - 2 reach the interval of 2, while 1 -
// 0 and 2 - 2 do not. LevelZero uses -4 to make the distance 4, so that being the first level is
// the one reason left to refuse. SwitchedOff has distance enough and fails on the switch.
INSTANTIATE_TEST_SUITE_P(Levels, CityMapRuleTest,
                         testing::Values(CityMapCase{"LevelZero", true, 0, -4, false},
                                         CityMapCase{"BeforeTheInterval", true, 1, 0, false},
                                         CityMapCase{"AtTheInterval", true, 2, 0, true},
                                         CityMapCase{"AgainAtTheLevelItOpened", true, 2, 2, false},
                                         CityMapCase{"TheNextInterval", true, 4, 2, true},
                                         CityMapCase{"SwitchedOff", false, 4, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 2, counted from 0, is the third level and so a story level at an interval of 3; it is also
// 2 levels past 0 and so due for the map. The story scene is the one loaded, and level 2 is not
// stored as a map level, which leaves the map still due later.
TEST_F(GameManagerTest, AStoryLevelOnACityMapLevelPlaysTheStory) {
    Settings(R"({"policeStoryEveryXLevels": 3, "policeStoryLevelOrder": ["ps_level_pool"]})",
             R"({"cityMetagameIntegration": true, "cityMetagameIntegrationAppearsEveryXLevel": 2})");
    Progress().OverrideLevel(2);
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::POLICE_STORY));
    EXPECT_EQ(m_levels->LoadedScenes(), std::vector<std::string>{STORY_SCENE});
    EXPECT_EQ(BucketGameplay::GetLastLevelStartedWithCityMap(0), 0);
}

// One way out of a play mode: how to get into it from a running patrol, and where its end should
// lead. An empty next means that no mode follows, and patrolKept asks for the extra checks on a
// patrol that was waiting underneath.
struct HopCase {
    const char* name;
    MinigameType ended;
    std::function<void(GameManager&, LevelManager&)> enter;
    std::optional<MinigameType> next;  // none: the mode's end leads nowhere from here
    bool patrolKept = false;  // resumed on its start screen, the ended mode cleaned up
};

class PlayModeHopTest : public GameManagerTest, public testing::WithParamInterface<HopCase> {};

// Each play mode is entered as the game enters it; its end is announced with its type and fades
// into the mode that follows it, or, for the VIP mode, ends there without a fade.
TEST_P(PlayModeHopTest, AnEndedPlayModeFadesIntoTheOneThatFollows) {
    const HopCase& c = GetParam();
    RegisterFade();
    RegisterPlayModeScenes();
    LaunchIntoPatrol();
    m_game->StartGame();
    c.enter(*m_game, *m_levels);
    // For the patrol case this returns at once, since the launch has already registered it. The
    // other modes need frames for their scene to load.
    ASSERT_TRUE(RunUntilRegistered(c.ended));
    std::vector<MinigameType> ended;
    const auto completed =
        GameplayEvents::MinigameComplete().Subscribe([&](MinigameType type) { ended.push_back(type); });

    m_game->MinigameComplete();
    EXPECT_EQ(ended, std::vector<MinigameType>{c.ended});
    if (!c.next) {
        // A full second is twice the time a fade needs to cover the screen, so a hop started by
        // mistake would have changed the stage by now.
        RunFor(1.0f);
        EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0);
        EXPECT_EQ(m_levels->GetCurrentStage(), c.ended);
        // The checks below read the value of next, which is empty here.
        return;
    }
    // The stage must not change while the old mode is still visible, so it is read on both sides
    // of the 0.5 s mark.
    RunFor(0.4f);
    EXPECT_EQ(m_levels->GetCurrentStage(), c.ended) << "the fade covers the screen first";
    RunFor(0.2f);
    EXPECT_EQ(m_levels->GetCurrentStage(), *c.next);
    ASSERT_TRUE(RunUntilRegistered(*c.next));
    // A resumed patrol shows its start screen again, and the mode that ended must be gone from the
    // level manager. The city map leads to the patrol too, but is not held to these checks.
    if (c.patrolKept) {
        EXPECT_EQ(CurrentScreen(), "StartScreen(Clone)");
        EXPECT_FALSE(m_levels->IsRegistered(c.ended));
    } else if (*c.next == MinigameType::INTERROGATION) {
        EXPECT_TRUE(m_levels->IsRegistered(MinigameType::PATROL)) << "the patrol waits under the interrogation";
    }
}

// The patrol case enters nothing because the launch already put it there. The interrogation is
// loaded through the level manager, the others through the game manager's own entry methods.
INSTANTIATE_TEST_SUITE_P(
    Modes, PlayModeHopTest,
    testing::Values(
        HopCase{"Patrol", MinigameType::PATROL, [](GameManager&, LevelManager&) {}, MinigameType::INTERROGATION},
        HopCase{"Interrogation", MinigameType::INTERROGATION,
                [](GameManager&, LevelManager& levels) { levels.LoadMinigame(MinigameType::INTERROGATION); },
                MinigameType::PATROL, true},
        HopCase{"Chase", MinigameType::CHASE, [](GameManager& game, LevelManager&) { game.LoadChaseMiniGame(false); },
                MinigameType::PATROL, true},
        HopCase{"Licence", MinigameType::LICENSE, [](GameManager& game, LevelManager&) { game.LoadInPassport(); },
                MinigameType::PATROL, true},
        HopCase{"CityMap", MinigameType::CITY_MAP, [](GameManager& game, LevelManager&) { game.LoadCityMapMinigame(); },
                MinigameType::PATROL},
        HopCase{"VIP", MinigameType::VIP, [](GameManager& game, LevelManager&) { game.LoadVIPMiniGame(); },
                std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A robber chase is remembered for the level-complete reward until the reset; the VIP mode is lit by
// the VIP lighting, replaces every scene and is forgotten when the stage completes.
TEST_F(GameManagerTest, TheChaseAndVIPEntriesLoadTheirModesAndMarkTheLevel) {
    RegisterFade();
    RegisterPlayModeScenes();
    LaunchIntoPatrol();
    m_game->StartGame();

    // The argument is what marks the chase as a robber chase; the hop cases above pass false.
    m_game->LoadChaseMiniGame(true);
    EXPECT_TRUE(m_game->RobberChase());
    ASSERT_TRUE(RunUntilRegistered(MinigameType::CHASE));
    EXPECT_TRUE(m_levels->IsRegistered(MinigameType::PATROL)) << "the patrol runs on under a chase";

    const auto vipLighting = std::make_shared<LightingScriptable>();
    // The lighting has to be set before the VIP mode is loaded, because the theme manager's active
    // lighting is expected to be this very object right after the call.
    ThemeManager::Instance()->SetVipLighting(vipLighting);
    m_game->LoadVIPMiniGame();
    EXPECT_TRUE(m_game->PlayedVIP());
    EXPECT_EQ(ThemeManager::Instance()->activeLightingData(), vipLighting);
    ASSERT_TRUE(RunUntilRegistered(MinigameType::VIP));
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::PATROL));
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::CHASE));

    // The two marks have different lifetimes: completing the stage clears the VIP one, while the
    // robber one must survive until the level-complete screen is done with it.
    ASSERT_TRUE(m_game->CompleteStage(false));
    EXPECT_FALSE(m_game->PlayedVIP());
    EXPECT_TRUE(m_game->RobberChase()) << "the level-complete screen still reads it";
    m_ads->FinishAll();
    m_game->LevelCompleteReset();
    // The reset does its work once the fade covers the screen, so the mark is read after that
    // point.
    RunFor(1.0f);
    EXPECT_FALSE(m_game->RobberChase());
}

// At a city-map level the launch opens the map: its start screen, its scene and its interstitial,
// with the level stored. The map's way into the patrol starts the patrol without a play tap, and
// without the rolling-car interstitial of a reset.
TEST_F(GameManagerTest, ACityMapLevelOpensTheMapWhosePatrolPathStartsThePatrolWithoutATap) {
    // Settings, scenes and level all come before StartFlow, because the map is opened by the
    // launch itself. Level 2 is 2 away from the default of 0 and so meets the interval.
    Settings(R"({"policeStoryEveryXLevels": 0})",
             R"({"cityMetagameIntegration": true, "cityMetagameIntegrationAppearsEveryXLevel": 2})");
    RegisterPlayModeScenes();
    Progress().OverrideLevel(2);
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::CITY_MAP));
    EXPECT_EQ(CurrentScreen(), "StartScreenVariant(Clone)");
    EXPECT_EQ(m_levels->LoadedScenes(), std::vector<std::string>{LevelManager::CITY_MAP});
    // The map's ad is requested but never finished in this test, so neither the map nor the way
    // into the patrol waits for it.
    EXPECT_EQ(m_ads->requests, std::vector<std::string>{"int_meta_enter"});
    EXPECT_EQ(BucketGameplay::GetLastLevelStartedWithCityMap(0), 2);

    int gamesStarted = 0;
    std::vector<MinigameType> started;
    const auto game = GameCoreEvents::GameStarted().Subscribe([&] { ++gamesStarted; });
    const auto minigame =
        GameplayEvents::MinigameStarted().Subscribe([&](MinigameType type) { started.push_back(type); });
    // The patrol's game screen is up as soon as this returns, but the game counts as started only
    // after the patrol has registered and run.
    m_game->LoadPatrolMinigame();
    EXPECT_EQ(CurrentScreen(), "PatrolGameScreen(Clone)");
    EXPECT_FALSE(m_game->GameStarted());
    ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    // Gives the newly registered patrol frames in which to start by itself; no StartGame is called
    // here.
    RunFrames(2);
    EXPECT_TRUE(m_game->GameStarted());
    EXPECT_EQ(gamesStarted, 1);
    EXPECT_EQ(started, std::vector<MinigameType>{MinigameType::PATROL});
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::CITY_MAP));
    // Waits long enough for a late ad request to show up; the map's own must remain the single
    // entry.
    RunFor(1.0f);
    EXPECT_EQ(m_ads->requests, std::vector<std::string>{"int_meta_enter"});
}

// A cosmetic won in the level-complete flow makes the next start screen open the shop first; the
// shop's back action shows the start screen.
TEST_F(GameManagerTest, AForcedShopOpensBeforeTheNextStartScreenAndHandsBackToIt) {
    // Takes the place of the plain screen that the fixture registered for this path, which could
    // not receive a callback. It must be registered before the shop is first opened.
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::OBJECT_CUSTOMISATION_SCREEN)),
        [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ShopStandIn>();
        });
    RegisterFade();
    LaunchIntoPatrol();
    m_game->StartGame();
    ASSERT_TRUE(m_game->CompleteStage(false));
    m_ads->FinishAll();

    // Called before the reset, because the reset is what leads to the next start screen, where the
    // forced shop steps in.
    m_game->ForceIntoShop();
    m_game->LevelCompleteReset();
    // Covers the fade-in, the reload and the fade-out, after which the shop is the current screen.
    RunFor(1.5f);
    ASSERT_EQ(CurrentScreen(), "ObjectCustomisationScreen(Clone)");
    auto* shop = engine::Object::FindObjectOfType<ShopStandIn>();
    // A callback that is set shows that the shop's opener gave it a way back; calling an empty one
    // would throw.
    ASSERT_TRUE(shop && shop->onComplete);
    shop->onComplete();
    EXPECT_EQ(CurrentScreen(), "StartScreen(Clone)");
}

}  // namespace
