#pragma once
// Fixture for tests that drive the engine the way the phone would: build a scene or objects,
// run simulated frames, read the state. Every test gets a fresh engine at 60 frames a second.

#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/support/LogCapture.h"

namespace zrtest {

class EngineTest : public ::testing::Test {
public:
    // A step of every engine test's tear-down, run before the engine stops, for a layer above the
    // engine whose fixtures link it in (see support/sdk).
    static void AddTearDownStep(std::function<void()> step);

protected:
    void SetUp() override;
    void TearDown() override;

    static void RunFrames(int count) { engine::Engine::RunFrames(count); }
    static void RunFor(float seconds) { engine::Engine::RunFor(seconds); }

    LogCapture m_log;
};

}  // namespace zrtest
