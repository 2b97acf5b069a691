#include "game/modes/chase/ChaseMinigame.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "sdk/settings/VornaGameSettings.h"

void ChaseMinigame::PlayerCollision() {
    if (m_complete || m_failed) return;
    ++m_collisions;
    const auto settings = Zarrow::GetGameSettings();
    const int failHits = settings ? settings->halvornGameSettings.chaseSettings.failHits : 0;
    if (m_collisions < failHits) return;
    m_failed = true;
    GameplayEvents::SendMinigameLoseEvent();
}
