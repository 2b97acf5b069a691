/*
 * Works in two steps: the taser's activation makes the suspect's copy and remembers its animator,
 * and TaserHit later picks between the stage's taser-end timeline and that animator. The timeline
 * found by the hit is kept, and the duration and pause methods work on it, so they have nothing to
 * act on before the first hit.
 */
#include "game/modes/story/PickupDriver.h"

#include "game/events/GameplayEvents.h"
#include "game/modes/story/LevelRoot.h"
#include "game/modes/story/ObjectStateCopy.h"
#include "game/modes/story/TimelinesController.h"
#include "sdk/core/UI/AnimatorHelper.h"

void PickupDriver::Awake() {
    m_taserActivated = GameplayEvents::TaserActivatedEvent().Subscribe([this] { OnTaserActivated(); });
}

void PickupDriver::OnDestroy() { m_taserActivated.Reset(); }

void PickupDriver::OnTaserActivated() {
    ObjectStateCopy* copy = m_objectStateCopy.Get();
    if (!copy) return;
    copy->CopyObject();
    if (engine::GameObject* copied = copy->copiedObject())
        m_animator = copied->GetComponentInChildren<AnimatorHelper>();
}

bool PickupDriver::TaserHit() {
    const LevelRoot* root = LevelRoot::Instance();
    const TimelinesController* timelines = root ? root->timelineController() : nullptr;
    // Looked up again on every hit, so a stage without the timeline also clears an earlier one.
    m_taseredTimeline = timelines ? timelines->currentStageTazerEndTimeline() : nullptr;
    engine::timeline::PlayableDirector* tasered = m_taseredTimeline.Get();
    if (!tasered) {
        // Without an earlier activation there is no animator, and only the particles show.
        if (AnimatorHelper* animator = m_animator.Get())
            animator->Play(m_animClip.empty() ? ANIM_CHARACTER_ELETTRICUTED : m_animClip);
        if (engine::GameObject* particles = m_particlesObj.Get()) particles->SetActive(true);
        return false;
    }
    tasered->Play();
    // The copy would otherwise stand beside the suspect that the timeline animates.
    if (ObjectStateCopy* copy = m_objectStateCopy.Get())
        if (engine::GameObject* copied = copy->copiedObject()) copied->SetActive(false);
    return true;
}

float PickupDriver::TimelineDuration() const noexcept {
    const auto* tasered = m_taseredTimeline.Get();
    return tasered ? static_cast<float>(tasered->duration()) : 0.0f;
}

void PickupDriver::PauseTimeline() {
    if (auto* tasered = m_taseredTimeline.Get()) tasered->Pause();
}
