/*
 * Switches its object by the type of each minigame that starts: CHASE turns it off, any other type
 * turns it on.
 */
#include "game/presentation/DummyDriver.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"

void DummyDriver::Awake() {
    m_minigameStarted =
        GameplayEvents::MinigameStarted().Subscribe([this](MinigameType type) { OnMinigameStarted(type); });
}

// The handler captures this object, so it must not outlive it.
void DummyDriver::OnDestroy() { m_minigameStarted.Reset(); }

void DummyDriver::OnMinigameStarted(MinigameType type) { gameObject()->SetActive(type != MinigameType::CHASE); }
