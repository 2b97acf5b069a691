/*
 * Holds its subscription from Awake until OnDestroy, so a later minigame can show the skyline
 * again after VIP has hidden it.
 */
#include "game/themes/Skyline.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"

void Skyline::Awake() {
    m_minigameStarted = GameplayEvents::MinigameStarted().Subscribe(
        [this](MinigameType type) { gameObject()->SetActive(type != MinigameType::VIP); });
}

void Skyline::Update() {
    if (m_target) transform()->SetPosition(m_target->position());
}

void Skyline::OnDestroy() { m_minigameStarted.Reset(); }
