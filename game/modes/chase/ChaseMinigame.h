#pragma once
// The chase play mode as the chase driving sees it: the catch marks it complete, and each hit of
// other traffic counts a collision until the count reaches the backend's fail hits, which fails
// the chase. Main thread only.

#include "game/modes/Minigame.h"

class ChaseMinigame : public Minigame {
public:
    // Stops the collision counting.
    void SetComplete() noexcept { m_complete = true; }
    // Ignored once the chase is complete or failed.
    void PlayerCollision();

    [[nodiscard]] bool IsComplete() const noexcept { return m_complete; }
    [[nodiscard]] bool IsFailed() const noexcept { return m_failed; }
    [[nodiscard]] int Collisions() const noexcept { return m_collisions; }

private:
    bool m_complete = false;
    bool m_failed = false;
    int m_collisions = 0;
};
