/*
 * Runs a chain in which the end of one movement starts the next: PlayPattern steps to a movement
 * and hands it a callback, and that callback stores the overshoot and calls PlayPattern again.
 * m_current, m_backWards and m_timeOffset carry the state between steps. Awake has to gather the
 * movements first, since an empty list ends the pattern with a warning.
 */
#include "kit/Splines/Pattern.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/Splines/PatternMovement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace ZRGameplay {

void Pattern::PlayPattern() {
    // With no movement that takes time the walk below would never end, so the pattern ends here.
    if (!HasTimedMovement()) {
        engine::Debug::LogWarning("Pattern on '" + name() + "' has no movement that lasts any time; it ends.");
        return;
    }
    // Ends: some movement lasts longer than nothing, and each one passed over uses up its duration.
    for (;;) {
        Advance();
        PatternMovement* movement = m_movements[static_cast<std::size_t>(m_current)].Get();
        if (!movement) continue;
        // With 0.7 s carried, a 0.5 s movement is skipped without being shown and 0.2 s stays for
        // the next.
        if (m_timeOffset >= movement->Duration()) {
            m_timeOffset -= movement->Duration();
            continue;
        }
        // The movement may outlive this pattern, so the callback holds a Ref and does nothing once
        // the pattern is gone.
        auto finished = [self = engine::Ref<Pattern>(this)](float overshoot) {
            if (self) self->OnMovementFinished(overshoot);
        };
        if (m_backWards)
            movement->PlayBackwards(finished, m_timeOffset, m_speedMultiplier);
        else
            movement->Play(finished, m_timeOffset, m_speedMultiplier);
        return;
    }
}

void Pattern::StopPattern() {
    if (m_current < 0) return;
    // m_current stays, so a later PlayPattern goes on with the movement after the stopped one.
    if (PatternMovement* movement = m_movements[static_cast<std::size_t>(m_current)].Get()) movement->Stop(false);
}

void Pattern::SetSpeedMultiplier(float speedMultiplier) {
    if (std::isfinite(speedMultiplier) && speedMultiplier >= 0.0f) {
        m_speedMultiplier = speedMultiplier;
        return;
    }
    engine::Debug::LogError("Pattern on '" + name() + "': refused speed " + std::to_string(speedMultiplier));
}

void Pattern::Awake() {
    for (PatternMovement* movement : GetComponents<PatternMovement>()) m_movements.emplace_back(movement);
}

void Pattern::Start() {
    if (m_playOnStart) PlayPattern();
}

void Pattern::Advance() noexcept {
    const int last = static_cast<int>(m_movements.size()) - 1;
    // With three movements and ping-pong the order is 0 1 2 2 1 0 0 1 2; without it, 0 1 2 0 1 2.
    m_current += m_backWards ? -1 : 1;
    if (m_current > last) {
        m_backWards = m_pingpong;
        m_current = m_pingpong ? last : 0;
    } else if (m_current < 0) {
        m_backWards = false;
        m_current = 0;
    }
}

void Pattern::OnMovementFinished(float overshoot) {
    m_timeOffset = overshoot;
    PlayPattern();
}

bool Pattern::HasTimedMovement() const {
    return std::any_of(m_movements.begin(), m_movements.end(), [](const engine::Ref<PatternMovement>& movement) {
        return movement && movement->Duration() > 0.0f;
    });
}

}  // namespace ZRGameplay
