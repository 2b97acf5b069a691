/*
 * Turns the safe area from pixels into anchor fractions, once, in Awake; a later rotation of the
 * device is not followed.
 */
#include "game/widgets/UIOrientationConstrainer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

void UIOrientationConstrainer::Awake() {
    // Only fills a gap, so a rectangle set beforehand is kept.
    if (!m_rectTransform) m_rectTransform = GetComponent<engine::ui::RectTransform>();
    m_currentOrientation = engine::Screen::orientation();
    if (m_currentOrientation == engine::ScreenOrientation::LandscapeLeft ||
        m_currentOrientation == engine::ScreenOrientation::LandscapeRight)
        FitToSafeArea();
}

void UIOrientationConstrainer::FitToSafeArea() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A screen of no size has no proportions to fit to.
    if (!m_rectTransform || width == 0.0f || height == 0.0f) return;
    const engine::Rect safeArea = engine::Screen::safeArea();
    // On a 2000 pixel wide screen with a safe area from 100 to 1900, the anchors become 0.05 and
    // 0.95.
    m_rectTransform->SetAnchorMin({safeArea.xMin() / width, safeArea.yMin() / height});
    m_rectTransform->SetAnchorMax({safeArea.xMax() / width, safeArea.yMax() / height});
}
