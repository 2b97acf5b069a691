#include "StallWatch.h"

bool StallWatch::Stalled(float now, int completedLevels, float bar) noexcept {
    // The bar empties when a level completes; only a rise is progress.
    if (completedLevels > m_completedLevels || bar > m_bar) m_lastProgressAt = now;
    m_completedLevels = completedLevels;
    m_bar = bar;
    return now - m_lastProgressAt >= m_limitSeconds;
}
