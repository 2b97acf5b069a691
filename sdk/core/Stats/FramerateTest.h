#pragma once
// The average frame rate of a game stage, measured from the stage's start to its end while the
// low-end device tests are switched on. The game core's stage events drive it from creation on.
// The result lives in memory for the run. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "sdk/core/Stats/LowEndDeviceTest.h"

namespace ZRCore::LowEndDeviceTests {

class FramerateTest final : public LowEndDeviceTest {
public:
    // Reads the display's refresh rate, the most an average can report, and subscribes to the
    // stage events.
    FramerateTest();
    ~FramerateTest();
    FramerateTest(const FramerateTest&) = delete;
    FramerateTest& operator=(const FramerateTest&) = delete;

    void HandleGameStageStarted();
    // A stage completed or failed.
    void HandleGameStageEnded();

    // Frames per second of the last measured stage; 0 until a stage has been measured.
    [[nodiscard]] float GetAverageFPS() const noexcept { return m_averageFPS; }

private:
    engine::Routine AverageFrameRate();
    void StopAveraging();

    int m_screenRefreshRate;  // Hz
    float m_fpsSum = 0.0f;
    int m_frameCount = 0;
    float m_averageFPS = 0.0f;
    engine::Coroutine m_averaging;
    ZRCore::Subscription m_stageStarted;
    ZRCore::Subscription m_stageCompleted;
    ZRCore::Subscription m_stageFailed;
};

}  // namespace ZRCore::LowEndDeviceTests
