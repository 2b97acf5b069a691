#pragma once
// The walking suspect of the third-person story scenes: from its first frame it walks straight
// ahead for a fixed distance over a fixed time of game time, until the officer's taser stops it
// where it is. Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class Suspect : public engine::MonoBehaviour {
public:
    static constexpr const char* ANIM_WALK = "Character_Walk";
    static constexpr const char* ANIM_ELECTROCUTED = "Character-Elettricuted";
    static constexpr float WALK_DISTANCE = 6.5f;
    static constexpr float WALK_TIME = 5.0f;  // seconds, scaled

    // Scene setting.
    void SetAnimator(engine::Animator* animator) noexcept { m_animator = animator; }

    // Stops the walk where it is and plays the electrocution.
    void Tase();

protected:
    void Start() override;

private:
    engine::Routine Walk();
    void Play(const char* state);

    engine::Ref<engine::Animator> m_animator;
    bool m_tased = false;
};
