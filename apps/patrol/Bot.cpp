/*
 * Picks the policy's row and performs it, setting when to look next: 0.1 seconds after finding
 * nothing, or the row's reaction time after acting.
 */
#include "Bot.h"

const PlayRow* Bot::Choose(const ScreenView& view, float now) {
    const PlayRow* row = m_policy.Choose(view, m_hands);
    m_situation = row ? row->situation : NOTHING_TO_PRESS;
    if (!row) m_lookAgainAt = now + GLANCE_SECONDS;
    // A drag ends when its situation does.
    if (!row || !row->playMode) m_hands.LiftAim();
    return row;
}

void Bot::Act(const PlayRow& row, const ScreenView& view, float now) {
    row.act(view, m_hands);
    m_lookAgainAt = now + row.reactionSeconds;
}
