/*
 * Runs the leaderboard as one coroutine: Start launches Present, which saves the player's name,
 * plays the intro and lets the widget scroll, while the wait for the continue button runs
 * alongside. SetParts has to come before Setup, or the score reaches no widget. The end of the
 * scroll comes back through ScrollingFinished, which just switches the animation; the button does
 * not wait for it.
 */
#include "game/screens/leaderboard/LeaderboardScreen.h"

#include <utility>

#include "game/facade/Zarrow.h"
#include "game/save/BucketLeaderboard.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/leaderboard/LeaderboardSound.h"
#include "game/screens/leaderboard/LeaderboardWidget.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/UI/AnimatorHelper.h"

void LeaderboardScreen::SetParts(Parts parts) {
    m_playerName = std::move(parts.playerName);
    m_animator = parts.animator;
    m_leaderboard = parts.leaderboard;
    m_tapToContinueButton = parts.tapToContinueButton ? parts.tapToContinueButton->gameObject() : nullptr;
    if (parts.tapToContinueButton)
        ClickAction::Bind(*parts.tapToContinueButton, *this, &LeaderboardScreen::OnContinuePressed);
    m_timeToShowTapToContinue = parts.timeToShowTapToContinue;
}

void LeaderboardScreen::Setup(int score, Callback onContinuePressed) {
    if (m_leaderboard) m_leaderboard->SetScore(score);
    m_onContinuePressed = std::move(onContinuePressed);
}

void LeaderboardScreen::Start() { StartCoroutine(Present()); }

engine::Routine LeaderboardScreen::Present() {
    BucketLeaderboard::SetPlayerName(Zarrow::GetLocalisedText(m_playerName));
    const engine::Ref<LeaderboardScreen> self(this);
    // The callbacks may run after the screen is gone, so each holds a Ref and tests it instead of
    // using this. Without an animator the scroll starts at once.
    const auto startScrolling = [self] {
        if (!self || !self->m_leaderboard) return;
        self->m_leaderboard->SetStarted([self] {
            if (self) self->ScrollingFinished();
        });
    };
    if (m_animator)
        m_animator->Play(ANIM_LEADERBOARDPOPUP_INTRO, startScrolling);
    else
        startScrolling();
    if (m_tapToContinueButton) m_tapToContinueButton->SetActive(false);
    co_await engine::WaitForSeconds{m_timeToShowTapToContinue};
    if (m_tapToContinueButton) m_tapToContinueButton->SetActive(true);
}

void LeaderboardScreen::OnContinuePressed() {
    // One hand-over: the button goes with the first press.
    if (m_tapToContinueButton) m_tapToContinueButton->SetActive(false);
    LeaderboardSound::Play(&ZRAudio::AudioSoundList::LeaderboardBlock::tapToContinue, false);
    GameScreenManager::PopScreen();
    // The member is emptied before the call, so a second press finds no callback, and one stored
    // during the call is not wiped afterwards.
    if (auto onContinue = std::exchange(m_onContinuePressed, {})) onContinue();
}

void LeaderboardScreen::ScrollingFinished() {
    if (m_animator) m_animator->Play(ANIM_LEADERBOARDIDLELOOP);
}
