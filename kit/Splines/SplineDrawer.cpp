/*
 * Samples a spline into world points and hands them to a line renderer. Start makes the line once
 * and draws it; FixedUpdate redraws while both line and spline exist, so DrawPoints uses both
 * unchecked.
 */
#include "kit/Splines/SplineDrawer.h"

#include <cmath>
#include <string>
#include <vector>

#include "kit/Splines/Spline.h"
#include "platform/engine/Debug.h"
#include "platform/engine/render/LineRenderer.h"

namespace ZRGameplay {

void SplineDrawer::SetSpline(Spline* spline) { m_spline = spline; }

void SplineDrawer::SetAccuracy(float accuracy) {
    if (std::isfinite(accuracy)) {
        m_accuracy = accuracy;
        return;
    }
    engine::Debug::LogError("SplineDrawer on '" + name() + "': refused accuracy " + std::to_string(accuracy));
}

void SplineDrawer::Start() {
    if (!m_spline) {
        engine::Debug::LogError("Spline is null");
        return;
    }
    m_lr = m_line.CreateLine(*transform());
    if (m_lr) DrawPoints();
}

void SplineDrawer::FixedUpdate() {
    if (m_updateInRealtime && m_lr && m_spline) DrawPoints();
}

// A fractional accuracy stops short of the end: 2.5 gives 3 points, at 0, 0.4 and 0.8. Accuracy 0
// gives the start point alone, without dividing by zero, and a negative one no points.
void SplineDrawer::DrawPoints() {
    // t = 0, 1 / accuracy, 2 / accuracy... up to 1: a whole-number accuracy gives accuracy + 1 points.
    const int count = m_accuracy >= 0.0f ? static_cast<int>(std::floor(m_accuracy)) + 1 : 0;
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        points.push_back(m_spline->GetPoint(k == 0 ? 0.0f : static_cast<float>(k) / m_accuracy));
    m_lr->SetPositions(std::move(points));
}

}  // namespace ZRGameplay
