#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Loading/LoadingInterface.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Loading/LoadingScreen.h"
#include "sdk/core/Loading/StartupTemplates.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "tests/sdk/core/StartupFixture.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedCoreSettings.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::Loading {
namespace {

class LoadingManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        engine::Engine::AddStartupHook(&Utils::ActionsDispatcher::Initialize);
        EngineTest::SetUp();
    }

    LoadingManager m_manager;
    zrtest::SdkLogCapture m_sdkLog;
    std::vector<float> m_announced;
    ZRCore::Subscription m_progress =
        LoadingManager::OnProgressUpdated().Subscribe([this](float progress) { m_announced.push_back(progress); });
};

TEST_F(LoadingManagerTest, ProgressIsWeightedByTheDependencies) {
    m_manager.Register("config", 1.0f, false, false);
    m_manager.Register("level", 3.0f, false, true);
    m_manager.Register("splash", 0.0f, true, false);  // gates, but weighs nothing

    m_manager.SetProgress("level", 0.5f);
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.375f);
    m_manager.Unregister("config");
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.625f);
    m_manager.Unregister("splash");  // weight 0: no change, no announcement
    EXPECT_EQ(m_announced, (std::vector<float>{0.375f, 0.625f}));
}

TEST_F(LoadingManagerTest, ProgressIsClampedAndANegativeWeightCountsAsZero) {
    m_manager.Register("a", -2.0f, false, false);
    m_manager.Register("b", 1.0f, false, false);
    m_manager.SetProgress("b", 7.0f);
    EXPECT_FLOAT_EQ(m_manager.Progress(), 1.0f);
    m_manager.SetProgress("unknown", 0.5f);  // ignored
    EXPECT_FLOAT_EQ(m_manager.Progress(), 1.0f);
}

TEST_F(LoadingManagerTest, ARegistrationCountsInTheProgressAtOnceAndAKeyAgainReplacesItsEntry) {
    m_manager.Register("a", 1.0f, false, false);
    m_manager.Unregister("a");
    ASSERT_FLOAT_EQ(m_manager.Progress(), 1.0f);
    m_manager.Register("b", 3.0f, false, false);
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.25f);
    m_manager.Register("a", 1.0f, false, false);  // not completed any more
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.0f);
    m_manager.SetProgress("a", 0.5f);
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.125f);
    EXPECT_EQ(m_announced, (std::vector<float>{1.0f, 0.25f, 0.0f, 0.125f}));
}

TEST_F(LoadingManagerTest, UnregisteringAnUnknownKeyIsLoggedAndTwiceIsAccepted) {
    m_manager.Unregister("ghost");
    EXPECT_TRUE(
        m_sdkLog.Contains("LOADING :: Unregister object 'ghost' - Trying to unregister an object that is "
                          "not registered."));
    m_sdkLog.Clear();
    m_manager.Register("a", 1.0f, false, false);
    m_manager.Unregister("a");
    m_manager.Unregister("a");
    EXPECT_FALSE(m_sdkLog.Contains("Trying to unregister"));
}

TEST_F(LoadingManagerTest, TheRegistrationLineNamesEachValue) {
    m_manager.Register("config", 1.5f, true, false);
    EXPECT_TRUE(m_sdkLog.Contains(
        "Registering object: 'config', weight '1.5', waitUntilUnregistered True, showLoadingUntilUnregistered: False"));
}

TEST_F(LoadingManagerTest, ARegistrationFromAnotherThreadLandsInTheNextFrame) {
    std::thread([this] { m_manager.Register("worker", 1.0f, false, false); }).join();
    m_manager.SetProgress("worker", 0.5f);  // not there yet
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.0f);
    RunFrames(1);
    m_manager.SetProgress("worker", 0.5f);
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.5f);
}

// The loading flow in the boot scene, with the manager published to the facade as the launch
// sequence does, and the late step counted.
class LoadingFlowTest : public zrtest::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        m_interface = engine::GameObject::Create("Boot")->AddComponent<LoadingInterface>();
        m_interface->waitForGameplayCanvas = false;
        SaveData::BucketUseStats::SetBootCount(1);
    }
    void TearDown() override {
        m_manager.reset();
        StartupFixture::TearDown();
    }

    // Later boots read the maximum from the core settings; without them it is 1 s.
    void UseCoreSettingsTimeout(std::int64_t milliseconds) {
        ZRGameSettings::GameCore gameCore;
        gameCore.SetTimeoutOnSubsequentBoots(milliseconds);
        m_coreSettings.emplace().Settings().SetGameCore(gameCore);
    }
    LoadingManager& Start(LoadingInterface* loadingInterface) {
        m_manager.emplace(loadingInterface, [this] { ++m_lateSteps; });
        Umbrella::InitialiseLoading(&*m_manager);
        m_manager->Initialise();
        return *m_manager;
    }

    std::optional<zrtest::PublishedCoreSettings> m_coreSettings;
    LoadingInterface* m_interface = nullptr;
    std::optional<LoadingManager> m_manager;
    int m_lateSteps = 0;
    int m_maxTimeExceeded = 0;
    int m_completed = 0;
    ZRCore::Subscription m_exceeded =
        LoadingManager::OnMaxLoadingTimeExceeded().Subscribe([this] { ++m_maxTimeExceeded; });
    ZRCore::Subscription m_done = LoadingManager::OnLoadingCompleted().Subscribe([this] { ++m_completed; });
};

struct MaxTimeCase {
    const char* name;
    int boots;
    float firstBootMaxSeconds;
    std::optional<std::int64_t> subsequentTimeoutMs;  // none: no core settings
    float expectedSeconds;                            // 0 or less: no maximum
};

void PrintTo(const MaxTimeCase& c, std::ostream* out) { *out << c.name; }

class LoadingMaxTimeTest : public LoadingFlowTest, public ::testing::WithParamInterface<MaxTimeCase> {};

TEST_P(LoadingMaxTimeTest, TheMaximumDependsOnTheBootAndEndsTheWait) {
    const MaxTimeCase& c = GetParam();
    SaveData::BucketUseStats::SetBootCount(c.boots);
    m_interface->maxLoadTimeFirstBootSeconds = c.firstBootMaxSeconds;
    if (c.subsequentTimeoutMs) UseCoreSettingsTimeout(*c.subsequentTimeoutMs);
    LoadingManager& manager = Start(m_interface);
    manager.Register("config", 1.0f, false, false);
    EXPECT_TRUE(m_sdkLog.Contains(ZRCore::Format("Max loading time: {0}s", c.expectedSeconds)));

    if (c.expectedSeconds <= 0.0f) {
        RunFor(30.0f);
        EXPECT_EQ(m_maxTimeExceeded, 0);
        EXPECT_EQ(m_lateSteps, 0);
        return;
    }
    RunFor(c.expectedSeconds - 0.05f);
    EXPECT_EQ(m_maxTimeExceeded, 0);
    RunFor(0.1f);
    EXPECT_EQ(m_maxTimeExceeded, 1);
    EXPECT_EQ(m_lateSteps, 1);  // the unfinished dependency is not waited for
    EXPECT_EQ(m_completed, 1);  // nor does it keep the loading screen
}

INSTANTIATE_TEST_SUITE_P(Boots, LoadingMaxTimeTest,
                         ::testing::Values(MaxTimeCase{"FirstBoot", 1, 10.0f, 500, 10.0f},
                                           MaxTimeCase{"LaterBootReadsTheCoreSettings", 2, 10.0f, 2500, 2.5f},
                                           MaxTimeCase{"LaterBootWithoutCoreSettings", 3, 10.0f, std::nullopt, 1.0f},
                                           MaxTimeCase{"LaterBootWithATimeoutOfZero", 2, 10.0f, 0, 0.0f},
                                           MaxTimeCase{"FirstBootWithANegativeMaximum", 1, -1.0f, 1000, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingFlowTest, SlowFramesCountAtMostAThirtiethOfASecond) {
    engine::Engine::Stop();
    engine::EngineOptions tenFramesASecond;
    tenFramesASecond.frameSeconds = 0.1f;
    engine::Engine::Start(tenFramesASecond);
    m_interface = engine::GameObject::Create("Boot")->AddComponent<LoadingInterface>();  // the restart removed it
    SaveData::BucketUseStats::SetBootCount(2);
    UseCoreSettingsTimeout(1000);
    Start(m_interface).Register("config", 1.0f, false, false);
    RunFrames(29);
    EXPECT_EQ(m_maxTimeExceeded, 0);
    RunFrames(2);
    EXPECT_EQ(m_maxTimeExceeded, 1);
}

TEST_F(LoadingFlowTest, ADependencyWaitedForHoldsTheSceneBackPastTheMaximum) {
    m_interface->maxLoadTimeFirstBootSeconds = 1.0f;
    LoadingManager& manager = Start(m_interface);
    manager.Register("splash", 0.0f, true, false);
    manager.Register("config", 1.0f, false, false);
    RunFor(5.0f);
    EXPECT_EQ(m_maxTimeExceeded, 1);
    EXPECT_EQ(m_lateSteps, 0);

    manager.Unregister("splash");
    EXPECT_EQ(m_lateSteps, 1);
    EXPECT_EQ(m_completed, 1);
    manager.Unregister("config");  // shown once only
    EXPECT_EQ(m_lateSteps, 1);
}

TEST_F(LoadingFlowTest, TheLastUnregisterBeforeTheMaximumShowsTheScene) {
    LoadingManager& manager = Start(m_interface);
    manager.Register("a", 1.0f, false, false);
    manager.Register("b", 1.0f, true, false);
    manager.Unregister("a");
    EXPECT_EQ(m_lateSteps, 0);
    manager.Unregister("b");
    EXPECT_EQ(m_lateSteps, 1);
    EXPECT_TRUE(manager.IsLoaded());
    RunFor(11.0f);  // the countdown was stopped
    EXPECT_EQ(m_maxTimeExceeded, 0);
}

TEST_F(LoadingFlowTest, RegistrationsAfterTheSceneIsShownNeedTheKeepLoadingFlagAndEndWithCompletion) {
    m_interface->maxLoadTimeFirstBootSeconds = 1.0f;
    LoadingManager& manager = Start(m_interface);
    manager.Register("level", 1.0f, false, true);
    RunFor(1.5f);
    ASSERT_EQ(m_lateSteps, 1);
    ASSERT_FALSE(manager.IsLoaded());

    manager.Register("late", 1.0f, false, false);
    EXPECT_TRUE(
        m_sdkLog.Contains("LOADING :: Register object 'late' - Trying to register an object after the scene "
                          "has loaded. Use the showLoadingUntilUnregistered flag."));
    manager.Register("fake splash", 1.0f, false, true);
    manager.Unregister("level");
    EXPECT_FALSE(manager.IsLoaded());
    manager.Unregister("fake splash");
    EXPECT_TRUE(manager.IsLoaded());

    manager.Register("after", 1.0f, false, true);
    EXPECT_TRUE(
        m_sdkLog.Contains("LOADING :: Register object 'after' - Trying to register an object after loading "
                          "has been completed."));
    manager.Unregister("after");
    EXPECT_TRUE(
        m_sdkLog.Contains("LOADING :: Unregister object 'after' - Trying to unregister an object that is not "
                          "registered."));
}

TEST_F(LoadingFlowTest, LoadingCompletesOnceAndSendsTheGameLoadedEventOnce) {
    zrtest::AnalyticsEventLog analytics;
    SaveData::BucketUseStats::SetBootCount(4);
    LoadingManager& manager = Start(m_interface);
    manager.Register("a", 1.0f, false, false);
    ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    manager.Unregister("a");
    manager.Unregister("a");
    RunFor(2.0f);

    EXPECT_EQ(m_completed, 1);
    std::vector<std::pair<int, bool>> sent;
    for (const auto& event : analytics.Named("game_loaded"))
        sent.emplace_back(zrtest::AnalyticsEventLog::Int(event, "game_boot_count"),
                          *event.Find("game_settings_received")->As<bool>());
    EXPECT_EQ(sent, (std::vector<std::pair<int, bool>>{{4, true}}));
    EXPECT_EQ(m_sdkLog.Count("Loading is completed"), 1);
}

TEST_F(LoadingFlowTest, TheSingleModeLoadKeepsTheLoadingScreenUntilATenthOfASecondAfterItIsDone) {
    float loadedAt = -1.0f;
    float completedAt = -1.0f;
    engine::SceneRegistry::Register("Game", [] { engine::GameObject::Create("Level"); });
    const ZRCore::Subscription loaded = engine::SceneManager::sceneLoaded().Subscribe(
        [&loadedAt](engine::Scene, engine::LoadSceneMode) { loadedAt = engine::Time::unscaledTime(); });
    const ZRCore::Subscription completed =
        LoadingManager::OnLoadingCompleted().Subscribe([&completedAt] { completedAt = engine::Time::unscaledTime(); });
    m_interface->sceneToLoad = "Game";
    LoadingManager& manager = Start(m_interface);
    manager.Register("a", 1.0f, false, false);
    manager.Unregister("a");
    EXPECT_TRUE(m_sdkLog.Contains("Loading scene: Game"));
    EXPECT_FALSE(manager.IsLoaded());

    RunFor(1.0f);
    ASSERT_GE(loadedAt, 0.0f);
    EXPECT_EQ(m_completed, 1);
    EXPECT_GE(completedAt - loadedAt, LoadingManager::SCENE_LOADED_DELAY);
    EXPECT_LT(completedAt - loadedAt, LoadingManager::SCENE_LOADED_DELAY + 0.05f);
    EXPECT_NE(engine::GameObject::Find("Level"), nullptr);
}

TEST_F(LoadingFlowTest, WithoutLoadingSettingsLoadingCompletesASecondAfterBoot) {
    int started = 0;
    const ZRCore::Subscription subscription = LoadingManager::OnLoadingStarted().Subscribe([&started] { ++started; });
    LoadingManager& manager = Start(nullptr);
    RunFor(0.9f);
    EXPECT_FALSE(manager.IsLoaded());
    RunFor(0.2f);
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(m_lateSteps, 1);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(m_sdkLog.Contains("Loading completed with a 1 delay after boot"));
    EXPECT_EQ(manager.LoadingStartTimestamp(), -1);
}

TEST_F(LoadingFlowTest, TheSplashHoldsTheSceneWithoutWeightAndTheLoadingScreenGoesWithCompletion) {
    StartupTemplates::Register();
    m_interface->splashScreenPrefab = engine::TemplateRegistry::Find(StartupTemplates::SPLASH_SCREEN);
    m_interface->loadingScreenPrefab = engine::TemplateRegistry::Find(StartupTemplates::LOADING_SCREEN);
    m_interface->maxLoadTimeFirstBootSeconds = 1.0f;
    int started = 0;
    const ZRCore::Subscription subscription = LoadingManager::OnLoadingStarted().Subscribe([&started] { ++started; });
    LoadingManager& manager = Start(m_interface);
    manager.Register("config", 1.0f, false, false);

    EXPECT_EQ(started, 1);
    EXPECT_EQ(UI::PopUpBase::NumPopupsActive(), 1);
    const engine::Transform* canvas = CoreCanvas().transform();
    ASSERT_EQ(canvas->childCount(), 2);
    const engine::Ref<LoadingScreen> loadingScreen = canvas->GetChild(1)->GetComponent<LoadingScreen>();
    ASSERT_TRUE(loadingScreen) << "the loading screen is made last, above the splash";

    RunFor(1.5f);  // past the maximum, but the splash is waited for
    EXPECT_EQ(m_maxTimeExceeded, 1);
    EXPECT_EQ(m_lateSteps, 0);
    EXPECT_FLOAT_EQ(manager.Progress(), 0.0f);

    RunFor(1.0f);  // the splash's 2 s have passed
    EXPECT_EQ(m_lateSteps, 1);
    EXPECT_EQ(m_completed, 1);
    RunFrames(1);
    EXPECT_FALSE(loadingScreen);
}

TEST_F(LoadingFlowTest, WaitingForTheGameplayCanvasCompletesOnTheFirstCanvasSetOnceTheSceneIsReady) {
    m_interface->waitForGameplayCanvas = true;
    LoadingManager& manager = Start(m_interface);
    manager.Register("config", 1.0f, false, false);
    manager.Unregister("config");
    EXPECT_EQ(m_lateSteps, 1);
    EXPECT_TRUE(m_sdkLog.Contains("Waiting for loaded scene to get ready"));
    Events::CoreEvents::SendOnGameplayCanvasSetEvent();  // raised without a canvas in place
    EXPECT_FALSE(manager.IsLoaded());

    engine::GameObject* game = engine::GameObject::Create("GameplayCanvas");
    m_coreUIInterface->SetGameplayCanvas(game->AddComponent<engine::ui::Canvas>());
    EXPECT_TRUE(manager.IsLoaded());
    Events::CoreEvents::SendOnGameplayCanvasSetEvent();
    EXPECT_EQ(m_completed, 1);
}

}  // namespace
}  // namespace ZRCore::Loading
