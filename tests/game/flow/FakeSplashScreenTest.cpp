// The placeholder splash counts in the loading progress without holding the loading screen, and
// either of its two events ends it: unregistered, its object gone, neither event heard again.

#include <functional>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/flow/FakeSplashScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/support/EngineTest.h"

namespace {

struct SplashEvent {
    const char* name;
    std::function<void()> send;
};

class FakeSplashScreenTest : public zrtest::EngineTest, public ::testing::WithParamInterface<SplashEvent> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Umbrella::InitialiseLoading(&m_loading);
        // A second dependency that stays, so the splash's share of the progress shows.
        m_loading.Register("Other", 1.0f, false, false);
        m_splash = engine::GameObject::Create("Splash")->AddComponent<FakeSplashScreen>();
    }
    void TearDown() override {
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
    }

    ZRCore::Loading::LoadingManager m_loading;
    engine::Ref<FakeSplashScreen> m_splash;
};

TEST_P(FakeSplashScreenTest, EitherEventUnregistersItAndRemovesItsObject) {
    RunFrames(1);
    EXPECT_FLOAT_EQ(m_loading.Progress(), 0.0f);

    GetParam().send();
    EXPECT_FLOAT_EQ(m_loading.Progress(), 0.5f);
    RunFrames(1);
    EXPECT_FALSE(m_splash);

    // Heard by a splash that is gone, either event would reach a destroyed component.
    ZRGameCore::Events::GameCoreEvents::SendLevelGeneratedEvent();
    GameplayEvents::SendFirstPersonCopSceneLoadedEvent();
    EXPECT_FLOAT_EQ(m_loading.Progress(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Events, FakeSplashScreenTest,
    ::testing::Values(SplashEvent{"LevelGenerated", [] { ZRGameCore::Events::GameCoreEvents::SendLevelGeneratedEvent(); }},
                      SplashEvent{"FirstPersonCopSceneLoaded",
                                  [] { GameplayEvents::SendFirstPersonCopSceneLoadedEvent(); }}),
    [](const ::testing::TestParamInfo<SplashEvent>& info) { return std::string(info.param.name); });

}  // namespace
