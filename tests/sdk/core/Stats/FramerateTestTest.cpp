/*
 * Checks how the framerate test averages the frames between the start and the end of a game stage.
 * The engine is restarted with a fixed frame length, the switch is published, and frames are run
 * between a start and an end, given either by direct handler calls or through the game's stage
 * events. Results are read from the average and from the captured log line, which also exposes the
 * frame count and the sum.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Stats/FramerateTest.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "tests/sdk/core/Stats/LowEndSwitch.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::LowEndDeviceTests {
namespace {

// Frames of a fixed length on a 60 Hz display; lengths are powers of two so the sums are exact.
class FramerateTestTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
    }

    // Restarts the engine, so tests call it before SwitchOn, whose switch has to be created on a
    // running engine.
    static void UseFramesOf(float seconds) {
        engine::EngineOptions options;
        options.frameSeconds = seconds;
        engine::Engine::Start(options);
    }
    void SwitchOn() { m_switch.emplace().Set(true); }
    // Calls the handlers directly and so bypasses the stage events; the subscription to those is
    // covered by FramerateStageEventsTest.
    void MeasureStage(int frames) {
        m_test.HandleGameStageStarted();
        RunFrames(frames);
        m_test.HandleGameStageEnded();
    }
    [[nodiscard]] bool Logged(const std::string& text) const { return m_sdkLog.Contains(text); }

    zrtest::SdkLogCapture m_sdkLog;
    FramerateTest m_test;
    std::optional<zrtest::LowEndSwitch> m_switch;
};

struct StageCase {
    const char* name;
    float frameSeconds;
    float average;
    const char* line;
};
void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }

class FramerateStageTest : public FramerateTestTest, public testing::WithParamInterface<StageCase> {};

TEST_P(FramerateStageTest, AveragesTheFramesOfAStageUpToTheRefreshRate) {
    UseFramesOf(GetParam().frameSeconds);
    SwitchOn();
    MeasureStage(10);
    EXPECT_FLOAT_EQ(m_test.GetAverageFPS(), GetParam().average);
    EXPECT_TRUE(Logged(GetParam().line));

    // A stage that ends before a frame was counted keeps the last average.
    MeasureStage(0);
    // Dividing a sum of 0 by 0 frames would give NaN, which compares unequal to everything and
    // would fail here.
    EXPECT_FLOAT_EQ(m_test.GetAverageFPS(), GetParam().average);
}

// At 1/32 s a frame counts as 32, so ten add up to 320 and average 32. At 1/128 s the sum is 1280
// and the average of 128 is cut to the display's 60; the uncut sum shows that the limit applies to
// the average and not to each frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramerateStageTest,
    testing::Values(
        StageCase{"BelowRefreshRate", 1.0f / 32.0f, 32.0f,
                  "CORE MESSAGE :: [LowEndDeviceTests] Frame count : 10, FPS Sum : 320, Average FPS : 32 ms"},
        StageCase{"AboveRefreshRate", 1.0f / 128.0f, 60.0f,
                  "[LowEndDeviceTests] Frame count : 10, FPS Sum : 1280, Average FPS : 60 ms"}));

using ZRGameCore::Events::GameCoreEvents;

struct StageEndCase {
    const char* name;
    // Holds the accessor and not the event itself, so the event is fetched only when the test body
    // runs.
    ZRCore::Event<>& (*stageEnded)();
};
void PrintTo(const StageEndCase& c, std::ostream* out) { *out << c.name; }

class FramerateStageEventsTest : public FramerateTestTest, public testing::WithParamInterface<StageEndCase> {};

TEST_P(FramerateStageEventsTest, TheStageEventsMeasureAStage) {
    UseFramesOf(1.0f / 32.0f);
    SwitchOn();
    GameCoreEvents::GameStageStarted().Invoke();
    RunFrames(10);
    GetParam().stageEnded().Invoke();
    EXPECT_FLOAT_EQ(m_test.GetAverageFPS(), 32.0f);
    EXPECT_TRUE(Logged("Frame count : 10, FPS Sum : 320,"));
}

INSTANTIATE_TEST_SUITE_P(Ends, FramerateStageEventsTest,
                         testing::Values(StageEndCase{"Completed", &GameCoreEvents::GameStageCompleted},
                                         StageEndCase{"Failed", &GameCoreEvents::GameStageFailed}));

TEST_F(FramerateTestTest, ASecondStageStartRestartsTheCount) {
    UseFramesOf(1.0f / 32.0f);
    SwitchOn();
    m_test.HandleGameStageStarted();
    RunFrames(5);
    // Starts a new stage without ending the first. The 5 frames already run must not count, so the
    // line says 10 and not 15.
    MeasureStage(10);
    EXPECT_TRUE(Logged("Frame count : 10, FPS Sum : 320,"));
    // The ended stage's routine is gone: a later end finds nothing new counted.
    RunFrames(5);
    m_test.HandleGameStageEnded();
    // Searches the whole captured log, so it rules out both 5 + 10 frames from the restart and 10
    // + 5 from a routine that outlived its stage.
    EXPECT_FALSE(Logged("Frame count : 15"));
}

// No switch is created here, so the test runs with no settings published and the average keeps its
// initial 0.
TEST_F(FramerateTestTest, SwitchedOffAStageMeasuresNothing) {
    MeasureStage(10);
    EXPECT_EQ(m_test.GetAverageFPS(), 0.0f);
    EXPECT_FALSE(Logged("Frame count"));
}

}  // namespace
}  // namespace ZRCore::LowEndDeviceTests
