/*
 * Plays a trip to the background through the engine's focus and pause switches, undone in reverse
 * order on return.
 */
#include "Phone.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

void Phone::GoToBackground() {
    engine::Engine::SetFocus(false);
    engine::Engine::SetPause(true);
}

void Phone::ComeBack() {
    engine::Engine::SetPause(false);
    engine::Engine::SetFocus(true);
}

void PauseSchedule::TakeDue(float now) {
    // After a long frame several pauses can be due, and each gets its own full trip.
    while (Due(now)) {
        Phone::GoToBackground();
        engine::PlayerPrefs::Save();
        Phone::ComeBack();
    }
}
