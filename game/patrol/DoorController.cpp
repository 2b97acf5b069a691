/*
 * Plays the window animations of a car and calls back when asked to. Both directions go through
 * PlayWindow, which hands the callback to the animator helper found in Awake, or runs it at once
 * when there is none.
 */
#include "game/patrol/DoorController.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/core/UI/AnimatorHelper.h"

void DoorController::Awake() { m_animatorHelper = GetComponent<AnimatorHelper>(); }

void DoorController::OpenWindow(std::function<void()> onComplete) { PlayWindow(ANIM_WINDOWDOWN, std::move(onComplete)); }

void DoorController::CloseWindow(std::function<void()> onComplete) { PlayWindow(ANIM_WINDOWUP, std::move(onComplete)); }

void DoorController::PlayWindow(std::string_view animation, std::function<void()> onComplete) {
    // The interrogation waits for the window: without an animator it must still go on.
    if (!m_animatorHelper) {
        // Calling an empty std::function throws, so a caller may pass none only because of this
        // test.
        if (onComplete) onComplete();
        return;
    }
    m_animatorHelper->Play(animation, std::move(onComplete));
}
