// The development widgets' test scene: registered with the game's scenes in debug builds only,
// and, loaded, it counts the frame rate, records the heat map and shows the memory overlay.

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "game/boot/GameScene.h"
#include "game/debug/DebugWidgetsScene.h"
#include "game/debug/TouchCounterRecorder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/Text.h"
#include "sdk/base/Time/TimeUtils.h"
#include "tests/support/EngineTest.h"

namespace {

// The frame counter rates frames by the device clock, which here moves a frame's 16 ms at every
// read: on the wall clock, frames as fast as a warm process runs them fit in one millisecond, and
// a frame within one millisecond has no rate to show.
ZRCore::Utils::DateTime SteppingClock() noexcept {
    static std::int64_t s_nowMs = 1'700'000'000'000;
    s_nowMs += 16;
    return ZRCore::Utils::DateTime(std::chrono::milliseconds(s_nowMs));
}

class DebugWidgetsSceneTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Utils::TimeUtils::SetClock(&SteppingClock);
    }
    void TearDown() override {
        ZRCore::Utils::TimeUtils::SetClock(nullptr);
        EngineTest::TearDown();
    }
};

#ifdef NDEBUG
TEST_F(DebugWidgetsSceneTest, AShippedBuildHasNoDebugScene) {
    GameScene::Register();
    EXPECT_EQ(engine::SceneRegistry::Find(DebugWidgetsScene::NAME), nullptr);
}
#else
TEST_F(DebugWidgetsSceneTest, ADebugBuildCanLoadTheWidgetsScene) {
    GameScene::Register();
    ASSERT_NE(engine::SceneRegistry::Find(DebugWidgetsScene::NAME), nullptr);
    engine::SceneManager::LoadScene(DebugWidgetsScene::NAME);
    RunFrames(3);
    const auto* fps = engine::GameObject::Find("DebugCanvas/FrameCounter")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(fps->text().rfind("FPS: ", 0), 0u);
    EXPECT_TRUE(engine::ui::Inspector::Click("Get MemInfo"));

    engine::Input::PressFinger(0, {1.0f, 1.0f});
    RunFrames(2);
    auto* heatMap = engine::Object::FindObjectOfType<TouchCounterRecorder>();
    ASSERT_NE(heatMap, nullptr);
    // The bottom left cell: the last row's first column.
    const auto columns = static_cast<std::size_t>(DebugWidgetsScene::HEAT_MAP_COLUMNS);
    EXPECT_EQ(heatMap->Counters()[heatMap->Counters().size() - columns], 1);
}
#endif

}  // namespace
