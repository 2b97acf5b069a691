/*
 * Checks that routines run by CoroutineHelper advance once a frame, carry on through a scene load,
 * and can be stopped one at a time.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "tests/support/EngineTest.h"

namespace ZRCore::Utils {
namespace {

// Waits before it counts, so the total equals the number of frames run since the start. It never
// finishes by itself and writes through the pointer, so the counter must outlive the last frame
// the routine runs in.
engine::Routine CountFrames(int* frames) {
    for (;;) {
        co_await engine::NextFrame{};
        ++*frames;
    }
}

class CoroutineHelperTest : public zrtest::EngineTest {};

TEST_F(CoroutineHelperTest, RoutinesKeepRunningOnTheHostAcrossSceneLoads) {
    engine::SceneRegistry::Register("Garage", [] { engine::GameObject::Create("Ramp"); });
    engine::SceneRegistry::Register("City", [] { engine::GameObject::Create("Street"); });
    engine::SceneManager::LoadScene("Garage");
    RunFrames(1);

    int frames = 0;
    CoroutineHelper::Instance()->Run(CountFrames(&frames));
    RunFrames(3);
    EXPECT_EQ(frames, 3);

    engine::SceneManager::LoadScene("City");
    RunFrames(3);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(CoroutineHelper::Instance()->gameObject()->name(), "ZRCore.Utils.CoroutineHelper");
}

TEST_F(CoroutineHelperTest, StopEndsOnlyThatRoutine) {
    int stopped = 0;
    int running = 0;
    CoroutineHelper* host = CoroutineHelper::Instance();
    const engine::Coroutine handle = host->Run(CountFrames(&stopped));
    host->Run(CountFrames(&running));
    RunFrames(2);
    // Two frames have passed by now: the stopped counter must stay at 2 while the other goes on to
    // 4.
    host->Stop(handle);
    RunFrames(2);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(running, 4);
}

}  // namespace
}  // namespace ZRCore::Utils
