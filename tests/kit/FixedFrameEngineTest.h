#pragma once
// The engine fixture on frames of a set length, a quarter second unless a test restarts it with
// another, so that timers, fades and tweens land on exact values.

#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace zrtest {

class FixedFrameEngineTest : public EngineTest {
protected:
    static constexpr float QUARTER_SECOND = 0.25f;

    void SetUp() override {
        EngineTest::SetUp();
        StartWithFrames(QUARTER_SECOND);
    }

    // A fresh engine whose every frame lasts frameSeconds.
    static void StartWithFrames(float frameSeconds) {
        if (engine::Engine::IsRunning()) engine::Engine::Stop();
        engine::EngineOptions options;
        options.frameSeconds = frameSeconds;
        engine::Engine::Start(options);
    }
};

}  // namespace zrtest
