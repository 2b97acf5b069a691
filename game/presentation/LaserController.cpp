/*
 * Rewrites both end points of its lines each frame from the current positions. Without a target it
 * leaves them where they last were.
 */
#include "game/presentation/LaserController.h"

void LaserController::SetLineRenderers(const std::vector<engine::LineRenderer*>& lines) {
    m_lineRenderers.assign(lines.begin(), lines.end());
}

void LaserController::LateUpdate() {
    if (!m_target) return;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = m_target->position();
    for (const auto& line : m_lineRenderers) {
        // A missing line is skipped and the rest still follow.
        if (!line) continue;
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
}
