/*
 * Start launches a walk coroutine that moves the suspect a little each frame, and Tase ends it
 * through a shared flag.
 */
#include "game/modes/story/Suspect.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"

void Suspect::Start() {
    Play(ANIM_WALK);
    StartCoroutine(Walk());
}

void Suspect::Tase() {
    m_tased = true;
    Play(ANIM_ELECTROCUTED);
}

engine::Routine Suspect::Walk() {
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = from + transform()->forward() * WALK_DISTANCE;
    float elapsed = 0.0f;
    while (elapsed < WALK_TIME) {
        co_await engine::NextFrame{};
        // Checked after the wait and before the move, so a tased suspect does not take one more
        // step.
        if (m_tased) co_return;
        // Capped so that the last step lands exactly on the end: 4.99 plus 0.03 becomes 5, a
        // fraction of 1.
        elapsed = std::min(elapsed + engine::Time::deltaTime(), WALK_TIME);
        transform()->SetPosition(engine::VectorMath::LerpUnclamped(from, to, elapsed / WALK_TIME));
    }
}

void Suspect::Play(const char* state) {
    if (engine::Animator* animator = m_animator.Get()) animator->Play(state);
}
