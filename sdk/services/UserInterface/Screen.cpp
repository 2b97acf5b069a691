/*
 * Carries one screen through its intro and outro and reports the end of each through a callback.
 * Load and Unload both pick the transition for the screen on the other side, store it in
 * m_currentTransitionAnims and either play its animation or go straight to the finishing step.
 * Waits run as routines on the shared host, and what they or the animator call back holds the
 * screen by Ref, so a late call on a screen that is gone does nothing.
 */
#include "sdk/services/UserInterface/Screen.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/services/GameCore/CoroutineUtils.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "sdk/services/UserInterface/ScreenTransitions.h"

namespace ZRUserInterface {

namespace {

void PopScreenStack() {
    if (auto* manager = ScreenManager::Instance()) manager->PopScreen();
}

// The stack's transitions start at the state's beginning, on layer 0, without a cross-fade.
void PlayState(AnimatorHelper& animator, const std::string& state, std::function<void()> onFinished) {
    animator.Play(state, std::move(onFinished), 0.0f, false, 0.0f, 0);
}

}  // namespace

void Screen::Load(Screen* prevScreen, Callback onLoad) {
    // Cleared so that a screen loaded again after an unload can play its intro.
    m_isUnloading = false;
    m_currentTransitionAnims = GetTransition(prevScreen);
    m_onIntroDone = std::move(onLoad);
    // With nothing to play, the load is reported at once, before Load returns and without the wait
    // before the intro.
    if (!m_animator || !m_currentTransitionAnims || !m_currentTransitionAnims->hasIntro) {
        CallOnIntroDone();
        return;
    }
    if (m_currentTransitionAnims->waitBeforeIntroTime > 0.0f)
        AfterSeconds(m_currentTransitionAnims->waitBeforeIntroTime, &Screen::PlayIntro);
    else
        PlayIntro();
}

void Screen::Unload(Screen* nextScreen, Callback onUnload) {
    // Set first, because an intro still waiting for its delay checks it and must not start over
    // the outro.
    m_isUnloading = true;
    m_currentTransitionAnims = GetTransition(nextScreen);
    m_onOutroDone = std::move(onUnload);
    // An inactive screen skips its outro: the animator would refuse it, and the screen would never go.
    if (m_animator && m_animator->gameObject()->activeInHierarchy() && m_currentTransitionAnims &&
        m_currentTransitionAnims->hasOutro) {
        PlayState(*m_animator, m_currentTransitionAnims->outroAnimation, [self = engine::Ref<Screen>(this)] {
            if (self) self->FinishOutro();
        });
        return;
    }
    FinishOutro();
}

void Screen::SetAnimator(AnimatorHelper* animator) noexcept { m_animator = animator; }

void Screen::OnBackPressed() { PopScreenStack(); }

void Screen::OnBlackClicked() { PopScreenStack(); }

std::shared_ptr<const ScreenTransitionData> Screen::GetTransition(const Screen* other) const {
    // A screen without this component gets no transition, so it loads and unloads without
    // animation.
    const auto* transitions = GetComponent<ScreenTransitions>();
    return transitions ? transitions->GetTransitionTo(other) : nullptr;
}

void Screen::PlayIntro() {
    // Checked again because this may run after a delay, during which Unload can have begun and
    // replaced the transition.
    if (m_isUnloading || !m_animator || !m_currentTransitionAnims) return;
    PlayState(*m_animator, m_currentTransitionAnims->introAnimation, [self = engine::Ref<Screen>(this)] {
        if (self) self->CallOnIntroDone();
    });
}

void Screen::FinishOutro() {
    // Without a callback there is nobody to tell, so the stay-alive wait is skipped too.
    if (!m_onOutroDone) return;
    // Applies to a skipped outro as well: with 0.5 here, an inactive screen still reports half a
    // second after Unload.
    const float stayAlive = m_currentTransitionAnims ? m_currentTransitionAnims->stayAliveAfterOutroTime : 0.0f;
    if (stayAlive > 0.0f)
        AfterSeconds(stayAlive, &Screen::CallOnOutroDone);
    else
        CallOnOutroDone();
}

void Screen::AfterSeconds(float seconds, void (Screen::*action)()) {
    auto* host = ZRCore::Utils::CoroutineHelper::Instance();
    if (!host) return;  // the application is quitting
    // Runs on the shared host rather than on this screen, so the wait does not depend on the
    // screen staying active.
    host->Run(ZRGameCore::CoroutineUtils::Delay(seconds, [self = engine::Ref<Screen>(this), action] {
        if (self) (self.Get()->*action)();
    }));
}

void Screen::CallOnIntroDone() {
    if (m_onIntroDone) m_onIntroDone(this);
}

void Screen::CallOnOutroDone() {
    if (m_onOutroDone) m_onOutroDone(this);
}

}  // namespace ZRUserInterface
