#pragma once
// A timer that counts up from 0 or down from a start value in scaled time, shows its value on an
// optional text, and fires timed actions as the whole seconds change: counting down, the action
// with the greatest time once the seconds have come down to it; counting up, the one with the
// least time once the seconds have come up to it. At most one action fires per change of second,
// so actions passed together fire on the following changes, one each. A countdown that reaches
// 0 stops and calls its finished callback. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace ZRGameplay {

class TimerWidget : public engine::MonoBehaviour {
public:
    // The numbers are stored in component fields, so they never change.
    enum class Format : std::int32_t { MINUTES_SECONDS = 0, SECONDS = 1, SECONDS_PLUS_1 = 2 };

    struct TimeAction {
        int time = 0;  // whole seconds
        std::function<void()> action;
    };

    using Callback = std::function<void()>;

    // The seconds of the action firing now, for the actions to read.
    [[nodiscard]] static int ActionTime() noexcept { return s_actionTime; }

    void SetDisplay(engine::ui::Text* display) { m_display = display; }
    [[nodiscard]] bool IsRunning() const noexcept { return m_running; }
    [[nodiscard]] float GetTime() const noexcept { return m_timer; }

    void StartTimer() noexcept;
    void ResumeTimer() noexcept { m_running = true; }
    // Back to the start value of the current direction: 0 counting up, the countdown's seconds
    // counting down. Whether the timer runs does not change.
    void Reset() noexcept;
    void PauseTimer() noexcept { m_running = false; }
    void StartCountDown(float seconds, Callback callback = {});
    // In either direction of counting.
    void AddTime(float seconds) noexcept { m_timer += seconds; }

    // Scene data.
    void SetDisplayFormat(Format format) noexcept { m_displayFormat = format; }
    void SetTimeActions(std::vector<TimeAction> timeActions);

protected:
    void Update() override;

private:
    void Advance();
    void ShowTime(int seconds) const;
    void FireDueAction(int seconds);

    engine::Ref<engine::ui::Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;  // greatest time first
    float m_timer = 0.0f;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0.0f;  // the last countdown's start
    int m_lastSecond = -1;
    Callback m_countDownFinishedCallback;

    static inline int s_actionTime = 0;
};

}  // namespace ZRGameplay
