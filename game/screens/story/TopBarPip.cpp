/*
 * Keeps the stage's state in the mark object's own active flag; without a mark, the setters do
 * nothing and IsCompleted answers false.
 */
#include "game/screens/story/TopBarPip.h"

void TopBarPip::SetCompleted() {
    if (engine::GameObject* completed = m_completedPip.Get()) completed->SetActive(true);
}

void TopBarPip::ResetState() {
    if (engine::GameObject* completed = m_completedPip.Get()) completed->SetActive(false);
}

bool TopBarPip::IsCompleted() const {
    const engine::GameObject* completed = m_completedPip.Get();
    return completed && completed->activeSelf();
}
