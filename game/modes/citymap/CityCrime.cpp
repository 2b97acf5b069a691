/*
 * Plays the icon's intro and outro through PlayThen and reports the solved crime from the outro's
 * continuation.
 */
#include "game/modes/citymap/CityCrime.h"

#include <utility>

#include "sdk/core/UI/AnimatorHelper.h"

void CityCrime::SetAnimator(AnimatorHelper* animator) noexcept { m_animator = animator; }

void CityCrime::Config(Callback onSolved) {
    m_onSolved = std::move(onSolved);
    PlayThen(m_animator.Get(), ANIM_CRIMICON_INTRO, {});
}

void CityCrime::Solved() {
    // The continuation captures this, so the crime has to stay alive until the outro ends.
    PlayThen(m_animator.Get(), ANIM_CRIMEICON_OUTRO, [this] {
        if (m_onSolved) m_onSolved(this);
    });
}
