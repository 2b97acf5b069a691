#include "AccountRun.h"

#include <fmt/format.h>

#include "ScreenView.h"
#include "StopRequest.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

AccountRun::AccountRun(const PatrolOptions& options, const std::filesystem::path& dataFolder,
                       const StartupFailure& failure)
    : m_options(options), m_failure(failure), m_pauses(options.pauseAt), m_acceptTerms(PlayPolicy::AcceptTermsOfUse()) {
    fmt::print("data folder {}\n", dataFolder.string());
}

bool AccountRun::TimeIsUp(int frame) const {
    return m_options.frames
               ? frame >= *m_options.frames
               : engine::Time::unscaledTime() >= m_options.seconds.value_or(PatrolOptions::DEFAULT_SECONDS);
}

int AccountRun::Play() {
    bool termsAnswered = false;
    for (int frame = 0; !StopRequest::Requested() && !engine::Application::IsQuitRequested() && !m_failure.Get();
         ++frame) {
        if (TimeIsUp(frame)) break;
        engine::Engine::RunFrame();
        // The boot scene wakes in the first frame, and with it the launch sequence; then the phone
        // gives the game focus.
        if (frame == 0) {
            m_report.PrintLaunch();
            engine::Engine::SetFocus(true);
            m_report.PrintResume();
        }
        while (m_pauses.Due(engine::Time::unscaledTime())) {
            Phone::GoToBackground();
            m_report.PrintPause(engine::PlayerPrefs::Save());
            Phone::ComeBack();
            m_report.PrintResume();
        }
        if (!termsAnswered && !m_report.LoadingCompleted()) termsAnswered = AnswerTermsOfUse();
    }
    // The end of a run on a phone: to the background, which saves.
    Phone::GoToBackground();
    m_report.PrintPause(engine::PlayerPrefs::Save());
    return 0;
}

bool AccountRun::AnswerTermsOfUse() {
    const ScreenView view = ScreenView::Now();
    if (!m_acceptTerms.applies(view, m_hands)) return false;
    m_acceptTerms.act(view, m_hands);
    fmt::print("terms of use accepted for the player at {:.2f} s\n", engine::Time::unscaledTime());
    return true;
}

void AccountRun::Quitted(bool onDisk) { m_report.PrintQuit(onDisk); }
