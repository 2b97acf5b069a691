/*
 * Averages the frame rate of a stage by summing one rate per frame in a coroutine that
 * CoroutineHelper runs. A stage start clears the sum and the count and launches the routine;
 * completion or failure stops it and turns the totals into the average that the getter returns.
 * The switch is read at both ends, so a stage that ends with it off leaves the earlier average in
 * place.
 */
#include "sdk/core/Stats/FramerateTest.h"

#include <algorithm>

#include "platform/engine/Format.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRCore::LowEndDeviceTests {

using Utils::CoroutineHelper;
using ZRGameCore::Events::GameCoreEvents;

FramerateTest::FramerateTest()
    : m_screenRefreshRate(engine::Screen::currentRefreshRate()),
      m_stageStarted(GameCoreEvents::GameStageStarted().Subscribe([this] { HandleGameStageStarted(); })),
      m_stageCompleted(GameCoreEvents::GameStageCompleted().Subscribe([this] { HandleGameStageEnded(); })),
      m_stageFailed(GameCoreEvents::GameStageFailed().Subscribe([this] { HandleGameStageEnded(); })) {}

FramerateTest::~FramerateTest() { StopAveraging(); }

void FramerateTest::HandleGameStageStarted() {
    if (!IsLowEndDeviceSupportTestEnabled()) return;
    // A stage that starts before the last one ended would otherwise leave two routines summing.
    StopAveraging();
    m_fpsSum = 0.0f;
    m_frameCount = 0;
    if (CoroutineHelper* host = CoroutineHelper::Instance()) m_averaging = host->Run(AverageFrameRate());
}

void FramerateTest::HandleGameStageEnded() {
    // Stopped even when the switch went off during the stage, so that no routine outlives it.
    StopAveraging();
    if (!IsLowEndDeviceSupportTestEnabled() || m_frameCount <= 0) return;
    const float average = m_fpsSum / static_cast<float>(m_frameCount);
    // The refresh rate caps the mean of the per-frame rates: frames of 0.01 s and 0.02 s give 100
    // and 50, a mean of 75, kept as 60 on a 60 Hz screen. A negative refresh rate is raised to 0
    // first, since std::clamp needs an upper bound no lower than the lower one.
    m_averageFPS = std::clamp(average, 0.0f, static_cast<float>(std::max(m_screenRefreshRate, 0)));
    Debugging::Debugger::Log(Format("[LowEndDeviceTests] Frame count : {0}, FPS Sum : {1}, Average FPS : {2} ms",
                                    m_frameCount, m_fpsSum, m_averageFPS),
                             SharedSystems::CORE);
}

engine::Routine FramerateTest::AverageFrameRate() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // A frame of no measurable length has no rate.
        if (const float frameSeconds = engine::Time::unscaledDeltaTime(); frameSeconds > 0.0f) {
            m_fpsSum += 1.0f / frameSeconds;
            ++m_frameCount;
        }
    }
}

void FramerateTest::StopAveraging() {
    if (m_averaging.IsValid() && CoroutineHelper::Exist()) CoroutineHelper::Instance()->Stop(m_averaging);
    // Cleared even when the helper is already gone, so that no old handle is stopped later.
    m_averaging = {};
}

}  // namespace ZRCore::LowEndDeviceTests
