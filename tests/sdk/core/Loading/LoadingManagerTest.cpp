#include "sdk/core/Loading/LoadingManager.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "sdk/core/Utils/ActionsDispatcher.h"
#include "tests/support/EngineTest.h"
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

TEST_F(LoadingManagerTest, RegisteringAKeyAgainReplacesItsEntry) {
    m_manager.Register("a", 1.0f, false, false);
    m_manager.Unregister("a");
    ASSERT_FLOAT_EQ(m_manager.Progress(), 1.0f);
    m_manager.Register("a", 1.0f, false, false);  // not completed any more; registering does not recompute
    m_manager.SetProgress("a", 0.25f);
    EXPECT_FLOAT_EQ(m_manager.Progress(), 0.25f);
}

TEST_F(LoadingManagerTest, UnregisteringAnUnknownKeyIsLoggedAndTwiceIsAccepted) {
    m_manager.Unregister("ghost");
    EXPECT_TRUE(m_sdkLog.Contains("LOADING :: Unregister object 'ghost' - Trying to unregister an object that is "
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

}  // namespace
}  // namespace ZRCore::Loading
