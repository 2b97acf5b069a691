/*
 * Drives the game with a bot until enough levels are completed, a stall is found or the run is
 * stopped, and turns any fault into the exit code. Each frame runs the engine first, then
 * PlayFrame lets the bot look and act, then new faults are printed. Look also keeps the level
 * account, closing one level and opening the next when the bot is about to press a row that starts
 * a level.
 */
#include "AutoplayRun.h"

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "GameReadout.h"
#include "StopRequest.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

namespace {
// Adds the plural "s" for every count but one: "1 level", "0 levels", "2 faults".
std::string Counted(std::size_t count, const char* noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}
}  // namespace

AutoplayRun::AutoplayRun(const PatrolOptions& options, const StartupFailure& failure)
    : m_levels(options.autoplayLevels.value_or(1)),
      m_failure(failure),
      m_pauses(options.pauseAt),
      m_stall(options.autoplayStallSeconds),
      m_bot(PlayPolicy::Standard(options.consent)) {}

AutoplayRun::~AutoplayRun() = default;

int AutoplayRun::Play() {
    const auto wallStart = std::chrono::steady_clock::now();
    for (int frame = 0; !StopRequest::Requested() && !engine::Application::IsQuitRequested() && !m_failure.Get();
         ++frame) {
        engine::Engine::RunFrame();
        const float now = engine::Time::unscaledTime();
        if (frame == 0) engine::Engine::SetFocus(true);
        const bool goesOn = PlayFrame(now);
        m_faults.PrintNew();
        if (!goesOn) break;
    }
    m_bot.LiftAll();
    Phone::GoToBackground();
    engine::PlayerPrefs::Save();

    const float now = engine::Time::unscaledTime();
    // Closed before the last faults are printed and counted, so that the summary and the exit code
    // include whatever turned up in the closing steps.
    m_account.Close(now);
    m_faults.PrintNew();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    const std::size_t faults = m_faults.Count();
    fmt::print("{} in {:.1f} simulated seconds, {:.1f} s of wall time, {}\n",
               Counted(static_cast<std::size_t>(m_account.CompletedLevels()), "level"), now, wall.count(),
               Counted(faults, "fault"));
    return faults > 0 ? FAULT_EXIT_CODE : 0;
}

bool AutoplayRun::PlayFrame(float now) {
    m_pauses.TakeDue(now);
    // A press made after one RunFrame is seen by the next and lifted here, before the bot can
    // press again.
    m_bot.EndTap();
    if (!m_account.IsOpen()) m_account.Open(now);
    // The screen, and the progress with it, is read only when the bot looks: reading them costs
    // more than the frame.
    if (!m_bot.Looks(now)) return true;
    if (!Look(now)) return false;
    if (!m_stall.Stalled(now, m_account.CompletedLevels(), GameReadout::ProgressBar())) return true;
    m_faults.Add(fmt::format("stall in '{}': no level progress for {:.0f} simulated seconds; the bot sees {}",
                             m_playModeObject.empty() ? "the boot" : m_playModeObject, m_stall.LimitSeconds(),
                             m_bot.Situation()));
    return false;
}

bool AutoplayRun::Look(float now) {
    const ScreenView view = ScreenView::Now();
    if (view.PlayMode()) m_account.Visit(view.PlayMode()->type);
    FollowPlayMode(view);
    const PlayRow* row = m_bot.Choose(view, now);
    if (!row) return true;
    // The count is checked before the press: with one level asked for, the row that would start
    // the second level ends the run and is never acted on.
    if (row->startsLevel && m_account.Completed()) {
        m_account.Close(now);
        if (m_account.CompletedLevels() >= m_levels) return false;
        m_account.Open(now);
    }
    m_bot.Act(*row, view, now);
    return true;
}

void AutoplayRun::FollowPlayMode(const ScreenView& view) {
    if (!view.PlayMode()) return;
    m_playModeObject = view.PlayMode()->object;
    // The object's name is refreshed on every look, but the fault is added only when the type
    // changes, so an unplayable mode that stays on screen is reported once.
    if (view.PlayMode()->type == m_playMode) return;
    m_playMode = view.PlayMode()->type;
    if (!m_bot.Policy().Plays(*m_playMode))
        m_faults.Add(
            fmt::format("play mode {} in '{}': the bot cannot play it", PlayModeName(*m_playMode), m_playModeObject));
}
