#include "Phone.h"

#include "platform/engine/Engine.h"

void Phone::GoToBackground() {
    engine::Engine::SetFocus(false);
    engine::Engine::SetPause(true);
}

void Phone::ComeBack() {
    engine::Engine::SetPause(false);
    engine::Engine::SetFocus(true);
}
