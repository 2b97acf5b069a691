/*
 * Switches two template objects on and off: a lost minigame, heard through an event, shows the
 * escape feedback, and held input hides the swipe hint.
 */
#include "game/screens/chase/ChaseGameScreen.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/ZRInput.h"

void ChaseGameScreen::SetParts(engine::GameObject* escapedFeedback, engine::GameObject* swipeFTUE) noexcept {
    m_escapedFeedback = escapedFeedback;
    m_swipeFTUE = swipeFTUE;
}

void ChaseGameScreen::Awake() {
    m_minigameLose = GameplayEvents::MinigameLose().Subscribe([this] {
        if (engine::GameObject* feedback = m_escapedFeedback.Get()) feedback->SetActive(true);
    });
}

void ChaseGameScreen::Start() {
    // Hidden here because the template builds it without switching it off.
    if (engine::GameObject* feedback = m_escapedFeedback.Get()) feedback->SetActive(false);
}

void ChaseGameScreen::Update() {
    // Nothing here shows the hint again, so the later calls during a touch change nothing.
    if (!ZRInput::GetMouseButton(0)) return;
    if (engine::GameObject* hint = m_swipeFTUE.Get()) hint->SetActive(false);
}

void ChaseGameScreen::OnDestroy() {
    m_minigameLose.Reset();
    GameScreen::OnDestroy();
}
