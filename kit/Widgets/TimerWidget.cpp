/*
 * Each update of a running timer moves the time, shows it and then fires at most one due action,
 * in that order. Both directions share one list sorted from the greatest time down, and each takes
 * its next action from its own end.
 */
#include "kit/Widgets/TimerWidget.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"

namespace ZRGameplay {

void TimerWidget::SetTimeActions(std::vector<TimeAction> timeActions) {
    // The sort is stable, so actions with equal times keep their given order in the list; a
    // countdown fires them in that order, a count up in reverse.
    std::stable_sort(timeActions.begin(), timeActions.end(),
                     [](const TimeAction& a, const TimeAction& b) { return a.time > b.time; });
    m_timeActions = std::move(timeActions);
}

void TimerWidget::StartTimer() noexcept {
    m_timer = 0.0f;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, Callback callback) {
    m_time = seconds;
    m_timer = seconds;
    m_running = true;
    m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::Reset() noexcept { m_timer = m_countDown ? m_time : 0.0f; }

void TimerWidget::Update() {
    if (!m_running) return;
    Advance();
    const int seconds = engine::Mathf::FloorToInt(m_timer);
    ShowTime(seconds);
    FireDueAction(seconds);
}

void TimerWidget::Advance() {
    if (!m_countDown) {
        m_timer += engine::Time::deltaTime();
        return;
    }
    m_timer -= engine::Time::deltaTime();
    if (m_timer > 0.0f) return;
    m_timer = 0.0f;
    // Stopped before the callback runs, so a callback that calls StartTimer leaves the timer
    // running. The update then goes on to show the time and fire an action as usual.
    m_running = false;
    if (m_countDownFinishedCallback) m_countDownFinishedCallback();
}

void TimerWidget::ShowTime(int seconds) const {
    if (!m_display) return;
    switch (m_displayFormat) {
        case Format::SECONDS:
            m_display->SetText(std::to_string(seconds));
            break;
        case Format::SECONDS_PLUS_1:
            m_display->SetText(std::to_string(seconds + 1));
            break;
        case Format::MINUTES_SECONDS:
            // Minutes are not wrapped into hours: 125.7 seconds shows as 02:05 and 3725 as 62:05.
            m_display->SetText(fmt::format("{:02}:{:02}", engine::Mathf::FloorToInt(m_timer / 60.0f), seconds % 60));
            break;
    }
}

void TimerWidget::FireDueAction(int seconds) {
    if (m_timeActions.empty() || seconds == m_lastSecond) return;
    m_lastSecond = seconds;
    // The list runs from the greatest time down: a countdown meets its front first, a count up
    // its back.
    const auto due = m_countDown ? m_timeActions.begin() : std::prev(m_timeActions.end());
    // The comparison is not for equality, so a skipped second loses nothing: a countdown action at
    // 10 waits at 11 and still fires at 9.
    if (m_countDown ? due->time < seconds : due->time > seconds) return;
    s_actionTime = seconds;
    // Taken out of the list before it is called, so an action may call SetTimeActions without
    // destroying itself while it runs.
    TimeAction fired = std::move(*due);
    m_timeActions.erase(due);
    if (fired.action) fired.action();
}

}  // namespace ZRGameplay
