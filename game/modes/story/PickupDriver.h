#pragma once
// The suspect the first-person taser aims at (its collider is on the "TaserTarget" layer): on the
// taser's activation it takes over the suspect's model from the timelines, and on a hit it plays
// the stage's taser-end timeline, or else its own electrocution with particles. Main thread only.

#include <string>

#include "game/modes/story/ObjectStateCopy.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/timeline/PlayableDirector.h"

class AnimatorHelper;

class PickupDriver : public engine::MonoBehaviour {
public:
    static constexpr const char* ANIM_CHARACTER_ELETTRICUTED = "Character-Elettricuted";

    // Scene settings. The clip names the electrocution; empty plays the default one.
    void SetObjectStateCopy(ObjectStateCopy* copy) noexcept { m_objectStateCopy = copy; }
    void SetParticles(engine::GameObject* particles) noexcept { m_particlesObj = particles; }
    void SetAnimClip(std::string clip) { m_animClip = std::move(clip); }
    void SetTaserWait(float seconds) noexcept { m_taserWait = seconds; }

    [[nodiscard]] float taserWait() const noexcept { return m_taserWait; }

    // Answers whether a taser-end timeline plays (it shows the officer too).
    bool TaserHit();
    [[nodiscard]] bool HasTaserTimeline() const noexcept { return static_cast<bool>(m_taseredTimeline); }
    // Seconds of the taser-end timeline; 0 without one.
    [[nodiscard]] float TimelineDuration() const noexcept;
    void PauseTimeline();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTaserActivated();

    engine::Ref<ObjectStateCopy> m_objectStateCopy;
    engine::Ref<engine::GameObject> m_particlesObj;
    std::string m_animClip;
    float m_taserWait = 0.0f;
    engine::Ref<engine::timeline::PlayableDirector> m_taseredTimeline;
    engine::Ref<AnimatorHelper> m_animator;
    ZRCore::Subscription m_taserActivated;
};
