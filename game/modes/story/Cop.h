#pragma once
// The officer of the third-person story scenes: the taser's fire draws his taser, and the wield
// animation's firing event tases the suspect and, a second of real time later, has him write the
// ticket (real time, so that a slowed scene does not hold the ticket back). Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class Suspect;

class Cop : public engine::MonoBehaviour {
public:
    static constexpr const char* ANIM_WIELD_TASER = "WieldTaser";
    static constexpr const char* ANIM_TICKET = "COP-TICKET";
    static constexpr float TICKET_DELAY = 1.0f;  // seconds of real time after the taser fires

    // Scene settings.
    void SetAnimator(engine::Animator* animator) noexcept { m_animator = animator; }
    void SetSuspect(Suspect* suspect) noexcept { m_suspect = suspect; }

    // Bound to the wield animation's firing event.
    void TaserFired();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShootTaser();
    engine::Routine WriteTicket();
    void Play(const char* state);

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<Suspect> m_suspect;
    ZRCore::Subscription m_taserFired;
};
