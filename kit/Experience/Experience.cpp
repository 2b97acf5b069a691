#include "kit/Experience/Experience.h"

#include <algorithm>

namespace ZRGameplay {

void Experience::Awake() {
    if (!m_initialized) Init(0, 0);
}

void Experience::Init(int level, int currentXP) {
    m_level = level;
    m_currentXP = currentXP;
    m_maxLevel = m_xpData ? static_cast<int>(m_xpData->levelData.size()) : 0;
    const int tableLevel = std::min(level, m_maxLevel - 1);
    m_currentXPTarget = TargetOf(tableLevel);
    m_lastXPTarget = tableLevel > 0 ? TargetOf(tableLevel - 1) : 0;
    m_initialized = true;
}

bool Experience::GiveXP(int xp) {
    if (m_level >= m_maxLevel && !m_loopLastLevel) return false;
    m_currentXP += xp;
    if (m_currentXP < m_currentXPTarget) return false;
    if (!m_accumulativeXP) m_currentXP -= m_currentXPTarget;
    if (m_resetXPOnLevelUp) m_currentXP = 0;
    ++m_level;
    // The new level's targets, as Init would derive them: left at the old level's, the table's
    // later entries would count only after a restart.
    m_lastXPTarget = m_currentXPTarget;
    m_currentXPTarget = TargetOf(std::min(m_level, m_maxLevel - 1));
    return true;
}

float Experience::CurrentXPNormalized() const {
    const int span = m_accumulativeXP ? m_currentXPTarget - m_lastXPTarget : m_currentXPTarget;
    // An empty span (no table, or two equal totals) counts as a level already complete rather
    // than dividing by zero.
    if (span == 0) return 1.0f;
    const int progress = m_accumulativeXP ? m_currentXP - m_lastXPTarget : m_currentXP;
    return static_cast<float>(progress) / static_cast<float>(span);
}

int Experience::TargetOf(int level) const {
    if (level < 0 || level >= m_maxLevel) return 0;
    return m_xpData->levelData[static_cast<std::size_t>(level)].nextLevelXP;
}

}  // namespace ZRGameplay
