/*
 * Keeps a scroll position; the single-axis setters pass the other axis's current value through
 * SetNormalizedPosition, so clamping and notification happen there.
 */
#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/maths/Mathf.h"

namespace engine::ui {

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    const Vector2 clamped(Mathf::Clamp01(position.x), Mathf::Clamp01(position.y));
    // Compared after clamping: at 1, setting 1.5 raises nothing.
    if (clamped == m_normalizedPosition) return;
    m_normalizedPosition = clamped;
    m_onValueChanged.Invoke(m_normalizedPosition);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, m_normalizedPosition.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({m_normalizedPosition.x, position});
}

}  // namespace engine::ui
