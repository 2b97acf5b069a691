// The frame counter: the average rate of the last 30 frames by the device clock.

#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/debug/FrameCounterWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/base/Time/TimeUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRCore::Utils::TimeUtils;

std::int64_t s_nowMs = 1'700'000'000'000;
ZRCore::Utils::DateTime TestClock() noexcept { return ZRCore::Utils::DateTime(std::chrono::milliseconds(s_nowMs)); }

class FrameCounterWidgetTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeUtils::SetClock(&TestClock);
        engine::GameObject* object = engine::GameObject::Create("FPS");
        m_text = object->AddComponent<engine::ui::Text>();
        object->AddComponent<FrameCounterWidget>();
    }
    void TearDown() override {
        TimeUtils::SetClock(nullptr);
        EngineTest::TearDown();
    }

    // Frames that each take the milliseconds on the device clock.
    static void Frames(int count, std::int64_t milliseconds) {
        for (int i = 0; i < count; ++i) {
            s_nowMs += milliseconds;
            RunFrames(1);
        }
    }

    engine::ui::Text* m_text = nullptr;
};

TEST_F(FrameCounterWidgetTest, ShowsTheAverageOfTheLastThirtyFrames) {
    Frames(10, 20);  // 50 a second
    EXPECT_EQ(m_text->text(), "FPS: 50");
    Frames(30, 10);  // 100 a second: the slower frames have all gone
    EXPECT_EQ(m_text->text(), "FPS: 100");
    Frames(15, 20);
    EXPECT_EQ(m_text->text(), "FPS: 75");
}

TEST_F(FrameCounterWidgetTest, TheOldestRateGoesEvenWhenTheSameRateCameLater) {
    Frames(1, 10);   // 100
    Frames(29, 20);  // 50
    Frames(2, 10);   // the first 100 has gone; two newer ones count
    EXPECT_EQ(m_text->text(), "FPS: 53.33");
}

TEST_F(FrameCounterWidgetTest, AFrameWithinOneMillisecondAddsNoRate) {
    Frames(3, 16);
    EXPECT_EQ(m_text->text(), "FPS: 62.5");
    Frames(1, 0);
    EXPECT_EQ(m_text->text(), "FPS: 62.5");
}

}  // namespace
