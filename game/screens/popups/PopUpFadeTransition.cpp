/*
 * Chains a screen change between two animations through nested callbacks: the end of the fade-in
 * runs the caller's change and starts the fade-out, whose end returns the animator to idle,
 * reports and closes. m_doingFade stays set from the start until the fade-out has ended, which
 * keeps a second chain off the same pop-up.
 */
#include "game/screens/popups/PopUpFadeTransition.h"

#include <utility>

#include "sdk/core/UI/UIAnimator.h"

void PopUpFadeTransition::FadeThrough(std::string_view path, Callback afterFadeInCallback, Callback finishedCallBack) {
    auto* fade = ShowPopup<PopUpFadeTransition>(path, {}, false);
    if (fade) {
        fade->DoFade(std::move(afterFadeInCallback), std::move(finishedCallBack));
        return;
    }
    // The order of a real fade is kept: the screen change first, then the end report.
    if (afterFadeInCallback) afterFadeInCallback();
    if (finishedCallBack) finishedCallBack();
}

void PopUpFadeTransition::SetAnimator(ZRCore::UI::UIAnimator* animator) noexcept { m_animator = animator; }

// The caller's actions may remove the pop-up, so the steps after them hold it weakly.
void PopUpFadeTransition::DoFade(Callback afterFadeInCallback, Callback finishedCallBack) {
    if (m_doingFade) return;
    m_doingFade = true;
    Play(ANIM_FADEIN, [self = engine::Ref<PopUpFadeTransition>(this), afterFadeIn = std::move(afterFadeInCallback),
                       finished = std::move(finishedCallBack)]() mutable {
        if (afterFadeIn) afterFadeIn();
        if (!self) return;
        self->Play(ANIM_FADEOUT, [self, finished = std::move(finished)] {
            self->Play(ANIM_IDLE, {});
            self->m_doingFade = false;
            if (finished) finished();
            if (self) self->Close(true);
        });
    });
}

void PopUpFadeTransition::Play(std::string_view state, Callback then) {
    // Here the next step runs inside this call, so without an animator DoFade goes through the
    // whole chain before it returns.
    if (!m_animator) {
        if (then) then();
        return;
    }
    m_animator->PlayAnimation(state, std::move(then), 0.0f, false, 0.0f, 0);
}
