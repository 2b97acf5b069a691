// The timer on frames of 0.25 s: what it shows in each format, the countdown's end, and when its
// timed actions fire counting down and counting up.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Widgets/TimerWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tests/kit/FixedFrameEngineTest.h"

namespace {

using ZRGameplay::TimerWidget;
using Format = TimerWidget::Format;

class TimerWidgetTest : public zrtest::FixedFrameEngineTest {
protected:
    void SetUp() override {
        FixedFrameEngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Timer");
        m_text = object->AddComponent<engine::ui::Text>();
        m_timer = object->AddComponent<TimerWidget>();
        m_timer->SetDisplay(m_text);
    }

    // Actions that record the action time they fire with.
    void SetActions(const std::vector<int>& times) {
        std::vector<TimerWidget::TimeAction> actions;
        for (const int time : times)
            actions.push_back({time, [this, time] {
                                   // ActionTime is static and is read while the action runs, so it
                                   // has to name the action that is firing at that moment.
                                   m_fired.push_back(TimerWidget::ActionTime());
                                   EXPECT_EQ(TimerWidget::ActionTime(), time) << "fires as its second is reached";
                               }});
        m_timer->SetTimeActions(std::move(actions));
    }

    // The texts shown over that many frames, each change once.
    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            if (shown.empty() || shown.back() != m_text->text()) shown.push_back(m_text->text());
        }
        return shown;
    }

    engine::ui::Text* m_text = nullptr;
    TimerWidget* m_timer = nullptr;
    std::vector<int> m_fired;
};

TEST_F(TimerWidgetTest, ShowsItsTimeInEachFormat) {
    struct Case {
        Format format;
        float countDownFrom;  // shown one frame later
        std::string shown;
    };
    // Each value loses one frame of 0.25 s before it is read, and fractions are cut off: 10.5
    // becomes 10.25 and shows 10, or 11 with the 1 added, and 75.45 becomes 75.2, which is 1
    // minute 15.
    const std::vector<Case> cases = {
        {Format::SECONDS, 10.5f, "10"},
        {Format::SECONDS_PLUS_1, 10.5f, "11"},
        {Format::MINUTES_SECONDS, 75.45f, "01:15"},
        {Format::MINUTES_SECONDS, 5.5f, "00:05"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.shown);
        m_timer->SetDisplayFormat(each.format);
        m_timer->StartCountDown(each.countDownFrom);
        RunFrames(1);
        EXPECT_EQ(m_text->text(), each.shown);
    }
}

TEST_F(TimerWidgetTest, CountdownStopsAtZeroAndCallsBackOnce) {
    m_timer->SetDisplayFormat(Format::SECONDS_PLUS_1);
    int finished = 0;
    m_timer->StartCountDown(3.5f, [&finished] { ++finished; });
    // Thirteen frames take 3.25 s and leave 0.25 s, one frame short of the end. A whole second
    // still shows its own number plus 1, so 3.0 reads as 4.
    EXPECT_EQ(Shown(13), (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_TRUE(m_timer->IsRunning());
    EXPECT_EQ(finished, 0);

    RunFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(m_timer->IsRunning());
    EXPECT_FLOAT_EQ(m_timer->GetTime(), 0.0f);
    EXPECT_EQ(m_text->text(), "1") << "0 plus 1 after the finish";
    // Another second of frames shows that a finished timer does not call back again.
    RunFrames(4);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerWidgetTest, TimedActionsFireAsTheirSecondsAreReached) {
    struct Case {
        std::string name;
        bool countDown;
    };
    for (const Case& each : {Case{"counting down from 12", true}, Case{"counting up from 0", false}}) {
        SCOPED_TRACE(each.name);
        m_fired.clear();
        // The times are given out of order, so the order of firing has to come from the clock and
        // not from the list.
        SetActions({5, 10, 3});
        if (each.countDown) {
            m_timer->StartCountDown(12.0f);
        } else {
            m_timer->StartTimer();
        }
        // 48 frames are 12 s, enough for the countdown to reach 0 and for the upward count to pass
        // 10.
        RunFrames(48);
        const std::vector<int> expected = each.countDown ? std::vector<int>{10, 5, 3} : std::vector<int>{3, 5, 10};
        EXPECT_EQ(m_fired, expected);
    }
}

TEST_F(TimerWidgetTest, ActionsPassedTogetherFireOnePerChangeOfSecond) {
    std::vector<float> firedAt;
    std::vector<TimerWidget::TimeAction> actions;
    for (const int time : {10, 9, 8}) actions.push_back({time, [&] { firedAt.push_back(m_timer->GetTime()); }});
    m_timer->SetTimeActions(std::move(actions));
    m_timer->StartCountDown(12.0f);
    RunFrames(1);
    // The time jumps from 11.75 to 6.75 and passes 10, 9 and 8 at once, so all three actions are
    // due together.
    m_timer->AddTime(-5.0f);
    RunFrames(9);
    // The next frame sees the second change from 11 to 6 and fires one action at 6.5. The others
    // wait for the changes to 5 and to 4, at 5.75 and 4.75. Quarters are exact in binary, so the
    // floats can be compared directly.
    EXPECT_EQ(firedAt, (std::vector<float>{6.5f, 5.75f, 4.75f}));
}

TEST_F(TimerWidgetTest, PausesResumesAndResetsToTheStartOfItsDirection) {
    m_timer->StartTimer();
    RunFrames(2);
    m_timer->PauseTimer();
    RunFrames(4);
    // The four paused frames would have added a whole second.
    EXPECT_FLOAT_EQ(m_timer->GetTime(), 0.5f);
    m_timer->ResumeTimer();
    RunFrames(2);
    EXPECT_FLOAT_EQ(m_timer->GetTime(), 1.0f);
    m_timer->Reset();
    EXPECT_FLOAT_EQ(m_timer->GetTime(), 0.0f);

    m_timer->StartCountDown(6.0f);
    RunFrames(2);
    m_timer->AddTime(2.0f);
    EXPECT_FLOAT_EQ(m_timer->GetTime(), 7.5f);
    m_timer->Reset();
    // Two frames took the countdown to 5.5 and AddTime to 7.5. Reset returns to the 6.0 it was
    // started with, without the added time, and does not stop it.
    EXPECT_FLOAT_EQ(m_timer->GetTime(), 6.0f);
    EXPECT_TRUE(m_timer->IsRunning());
}

}  // namespace
