#pragma once
// Draws a spline as a line when it starts: points at even parameter steps of 1 / accuracy from
// 0 to 1, and again every physics step while set to update in real time. Main thread only.

#include <utility>

#include "kit/Splines/LineStyle.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class LineRenderer;
}

namespace ZRGameplay {

class Spline;

class SplineDrawer : public engine::MonoBehaviour {
public:
    // The line in use; null before the drawer starts, or when it could make none.
    [[nodiscard]] engine::LineRenderer* LineRender() const noexcept { return m_lr.Get(); }

    // Authoring. An accuracy that is not a finite number is logged and refused.
    void SetSpline(Spline* spline);
    void SetUpdateInRealtime(bool updateInRealtime) noexcept { m_updateInRealtime = updateInRealtime; }
    void SetLineStyle(LineStyle style) { m_line = std::move(style); }
    void SetAccuracy(float accuracy);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void DrawPoints();

    bool m_updateInRealtime = false;
    engine::Ref<Spline> m_spline;
    LineStyle m_line;
    float m_accuracy = 100.0f;  // points per unit of parameter
    engine::Ref<engine::LineRenderer> m_lr;
};

}  // namespace ZRGameplay
