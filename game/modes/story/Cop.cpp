/*
 * The taser event only starts the wield animation; the suspect is tased when TaserFired runs, and
 * the ticket follows from a coroutine.
 */
#include "game/modes/story/Cop.h"

#include "game/events/GameplayEvents.h"
#include "game/modes/story/Suspect.h"

void Cop::Awake() {
    m_taserFired = GameplayEvents::TaserFiredEvent().Subscribe([this] { ShootTaser(); });
}

// The handler captures this, so the subscription must end with the object.
void Cop::OnDestroy() { m_taserFired.Reset(); }

void Cop::ShootTaser() { Play(ANIM_WIELD_TASER); }

void Cop::TaserFired() {
    if (Suspect* suspect = m_suspect.Get()) suspect->Tase();
    StartCoroutine(WriteTicket());
}

engine::Routine Cop::WriteTicket() {
    co_await engine::WaitForSecondsRealtime{TICKET_DELAY};
    Play(ANIM_TICKET);
}

void Cop::Play(const char* state) {
    if (engine::Animator* animator = m_animator.Get()) animator->Play(state);
}
