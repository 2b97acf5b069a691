/*
 * Runs the engine frame by frame until the time limit, a stop request, a quit or a start-up
 * failure ends the loop, printing the account as it goes. After each frame it takes the pauses
 * that are due and, while loading goes on, tries to give two answers for the player, each at most
 * once. Play ends by going to the background and printing what that saved; Quitted prints the
 * values the report kept during the quit.
 */
#include "AccountRun.h"

#include <fmt/format.h>

#include "ScreenView.h"
#include "StopRequest.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

AccountRun::AccountRun(const PatrolOptions& options, const std::filesystem::path& dataFolder,
                       const StartupFailure& failure)
    : m_options(options),
      m_failure(failure),
      m_pauses(options.pauseAt),
      m_acceptTerms(PlayPolicy::AcceptTermsOfUse()),
      m_answerConsent(PlayPolicy::AnswerConsentForm(options.consent)) {
    fmt::print("data folder {}\n", dataFolder.string());
}

// A frame count wins over the seconds when both are given. With 3 frames the loop runs frames 0, 1
// and 2 and stops before the next; with 0 it runs none and goes straight to the closing pause.
bool AccountRun::TimeIsUp(int frame) const {
    return m_options.frames
               ? frame >= *m_options.frames
               : engine::Time::unscaledTime() >= m_options.seconds.value_or(PatrolOptions::DEFAULT_SECONDS);
}

int AccountRun::Play() {
    bool termsAnswered = false;
    bool consentAnswered = false;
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
        // A loop, so that several pauses due in one frame can each take their turn. The save comes
        // before the return, so the printed values are those of the pause.
        while (m_pauses.Due(engine::Time::unscaledTime())) {
            Phone::GoToBackground();
            m_report.PrintPause(engine::PlayerPrefs::Save());
            Phone::ComeBack();
            m_report.PrintResume();
        }
        if (m_report.LoadingCompleted()) continue;
        if (!termsAnswered) termsAnswered = Answer(m_acceptTerms, "terms of use accepted");
        if (!consentAnswered)
            consentAnswered = Answer(m_answerConsent, m_options.consent == ConsentAnswer::Accept
                                                          ? "consent given on the consent form"
                                                          : "consent refused on the consent form");
    }
    // The end of a run on a phone: to the background, which saves.
    Phone::GoToBackground();
    m_report.PrintPause(engine::PlayerPrefs::Save());
    return 0;
}

bool AccountRun::Answer(const PlayRow& row, std::string_view answer) {
    const ScreenView view = ScreenView::Now();
    // The flag in Play stays clear on false, so the row is tried again next frame until its form
    // shows.
    if (!row.applies(view, m_hands)) return false;
    row.act(view, m_hands);
    fmt::print("{} for the player at {:.2f} s\n", answer, engine::Time::unscaledTime());
    return true;
}

void AccountRun::Quitted(bool onDisk) { m_report.PrintQuit(onDisk); }
