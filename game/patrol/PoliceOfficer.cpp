/*
 * Shows and hides the officer on two game events and plays three gestures, each passing its
 * callback on to the animator.
 */
#include "game/patrol/PoliceOfficer.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace {
using ZRGameCore::Events::GameCoreEvents;
}

void PoliceOfficer::Awake() {
    m_animator = GetComponent<ZRCore::UI::UIAnimator>();
    // Subscribed until OnDestroy, not just while active: this handler hides the object, which must
    // still hear the level event that shows it again.
    m_gameStarted = GameCoreEvents::GameStarted().Subscribe([this] { gameObject()->SetActive(false); });
    m_levelGenerated = GameCoreEvents::LevelGeneratedEvent().Subscribe([this] { gameObject()->SetActive(true); });
}

void PoliceOfficer::OnDestroy() {
    m_gameStarted.Reset();
    m_levelGenerated.Reset();
}

void PoliceOfficer::StepForward(std::function<void()> callback) {
    Play(ANIM_HUMANOIDSELECTION_STEPFORWARD_0, std::move(callback));
}
void PoliceOfficer::StepBack(std::function<void()> callback) { Play(ANIM_HUMANOIDSELECTION_STEPBACK_0, std::move(callback)); }
void PoliceOfficer::Selected(std::function<void()> callback) { Play(ANIM_CHARACTER_CELEBRATIONOK, std::move(callback)); }

void PoliceOfficer::Play(const char* state, std::function<void()> callback) {
    ZRCore::UI::UIAnimator* animator = m_animator.Get();
    if (!animator) {
        // With no animator the callback runs at once, so a caller waiting for the gesture to end
        // still goes on.
        if (callback) callback();
        return;
    }
    animator->PlayAnimation(state, std::move(callback), 0.0f, false, CROSS_FADE, 0);
}
