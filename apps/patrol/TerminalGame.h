#pragma once
// The game at a terminal, full-screen with ncurses, on the wall clock: the HUD (level, money, the
// progress bar) on top, the road from above (RoadView) on the left, the current screen's buttons,
// numbered as the Inspector numbers them, and texts on the right. The keys work as fingers would:
// a digit taps that button (0 is the tenth), the arrows drag the scanner's aim, space holds the
// pedal until pressed again, and q ends the run as SIGINT does. Fits 80 x 24.

#include <string>

#include "Hands.h"
#include "PatrolOptions.h"
#include "Phone.h"
#include "RunMode.h"
#include "StartupFailure.h"

class TerminalGame final : public RunMode {
public:
    // At least 20 redraws a second.
    static constexpr float REDRAW_SECONDS = 1.0f / 30.0f;
    // How far one arrow press drags the aim, as a fraction of the screen width.
    static constexpr float AIM_STEP = 0.02f;
    // The aiming finger lifts when no arrow came for this long.
    static constexpr float AIM_HOLD_SECONDS = 0.3f;

    // The exit code when the terminal cannot be drawn on.
    static constexpr int TERMINAL_EXIT_CODE = 1;

    TerminalGame(const PatrolOptions& options, const StartupFailure& failure);

    [[nodiscard]] engine::FrameClock Clock() const override { return engine::FrameClock::WallClock; }
    int Play() override;

private:
    [[nodiscard]] bool TimeIsUp(int frame) const;
    void HandleKey(int key, float now);
    void PressButton(int number);
    void Nudge(float x, float y, float now);
    void Draw() const;

    const PatrolOptions& m_options;
    const StartupFailure& m_failure;
    PauseSchedule m_pauses;
    Hands m_hands;
    float m_lastArrowAt = 0.0f;
    std::string m_status;
};
