/*
 * Switches its whole object off or on with each first-person event; the subscription lasts while
 * the object is inactive, so a later event can show it again.
 */
#include "game/patrol/Roof.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"

void Roof::Awake() {
    m_firstPersonEvent = GameplayEvents::InFirstPersonView().Subscribe(
        [this](bool inFirstPerson) { gameObject()->SetActive(!inFirstPerson); });
}

void Roof::OnDestroy() { m_firstPersonEvent.Reset(); }
