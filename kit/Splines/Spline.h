#pragma once
// A piecewise cubic Bézier curve of anchors and handles: curve k runs through points 3k to 3k + 3
// (anchor, handle, handle, anchor). Each anchor has a handle mode that keeps its two handles in
// line, or mirrored, as points move; a looped spline ties its last anchor to its first.
// Evaluation is by curve parameter or, with distributed evaluation, spread over the curves by
// each curve's share of the length.
//
// Points are local to the spline's object unless the spline is in world space; the control-point
// operations read and write them in that space, and GetPoint answers world positions either way.
// A spline always has at least one curve (4 points): the list setter refuses less. The length
// shares follow the points when the spline wakes and whenever curves are added or replaced;
// moving a point keeps them, as the shares are an authoring-time measure. Main thread only.

#include <string_view>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class Spline : public engine::MonoBehaviour {
public:
    enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

    // What authoring views show; the spline itself never reads them.
    struct DisplaySettings {
        bool showDirection = false;
        engine::Color directionColour{0.0f, 1.0f, 0.0f, 1.0f};
        int stepsPerCurve = 10;
        float directionScale = 0.5f;
        bool renderWhenNotSelected = false;
    };

    Spline();

    [[nodiscard]] int CurveCount() const noexcept { return (ControlPointCount() - 1) / 3; }
    [[nodiscard]] int ControlPointCount() const noexcept { return static_cast<int>(m_points.size()); }

    // The world position at t in [0, 1] (clamped), by the spline's own evaluation setting.
    [[nodiscard]] engine::Vector3 GetPoint(float t) const;
    // The position in the points' own space; t at 1 or above is the end of the last curve.
    [[nodiscard]] engine::Vector3 GetPointInternal(float t, bool distributedEvaluation) const;
    // The first derivative at the plain curve parameter t (never spread by length), as a world
    // direction: turned by the object's rotation unless the points are already in world space.
    [[nodiscard]] engine::Vector3 GetVelocity(float t) const;
    // The first derivative itself, in the points' own space.
    [[nodiscard]] engine::Vector3 GetVelocityGlobal(float t) const;

    // An index that names no point is logged and refused (answering the zero vector or Free).
    [[nodiscard]] engine::Vector3 GetControlPoint(int index) const;
    // Moving an anchor carries its handles along; the handle mode is then enforced at the index.
    void SetControlPoint(int index, const engine::Vector3& point);
    [[nodiscard]] BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    // Splits the curve that ends at anchor `point` (1 to CurveCount) with a new anchor halfway
    // between its two anchors; the new anchor takes the mode of the anchor before it.
    void AddPointAtIndex(int point);

    [[nodiscard]] bool Loop() const noexcept { return m_loop; }
    // Looping ties the last anchor and its mode to the first.
    void SetLoop(bool loop);
    [[nodiscard]] const std::vector<engine::Vector3>& Points() const noexcept { return m_points; }
    // A list of 3k + 1 points (k >= 1); any other count is logged and refused. The modes keep
    // their entries; anchors beyond them take the last one.
    void SetPoints(std::vector<engine::Vector3> points);
    // One straight curve from (1, 0, 0) to (4, 0, 0), both anchors Free, not looped.
    void Reset();

    [[nodiscard]] bool IsInWorldSpace() const noexcept { return m_isInWorldSpace; }
    void SetIsInWorldSpace(bool inWorldSpace) noexcept { m_isInWorldSpace = inWorldSpace; }
    [[nodiscard]] bool DistributedEvaluation() const noexcept { return m_distributedEvaluation; }
    void SetDistributedEvaluation(bool distributed) noexcept { m_distributedEvaluation = distributed; }

    // The length of the polyline through points at even steps of the plain parameter between the
    // two parameters (ordered and clamped to [0, 1]); the step is 1 / accuracy, kept within
    // [0.001, 0.2], and 0.2 for an accuracy of 0 or less. In the points' own space.
    [[nodiscard]] float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const;
    // The sampled world point nearest to worldPos, at parameters 0, step, 2 step... below 1 (the
    // step as for the length); normalizedT is its parameter.
    [[nodiscard]] engine::Vector3 FindClosestPoint(const engine::Vector3& worldPos, float& normalizedT,
                                                   float accuracy) const;

    [[nodiscard]] bool ShowDirection() const noexcept { return m_display.showDirection; }
    [[nodiscard]] bool RenderWhenNotSelected() const noexcept { return m_display.renderWhenNotSelected; }
    [[nodiscard]] const engine::Color& GetDirectionColour() const noexcept { return m_display.directionColour; }
    [[nodiscard]] float GetDirectionScale() const noexcept { return m_display.directionScale; }
    [[nodiscard]] int GetDirectionStepSize() const noexcept { return m_display.stepsPerCurve; }
    void SetDisplaySettings(const DisplaySettings& display) noexcept { m_display = display; }

protected:
    void Awake() override;

private:
    // The first point of the curve that a parameter falls on, and the parameter within it.
    struct CurvePosition {
        int firstPoint = 0;
        float t = 0.0f;
    };

    [[nodiscard]] CurvePosition Locate(float t, bool distributedEvaluation) const;
    // The plain parameter at which the length-spread parameter t falls.
    [[nodiscard]] float Distribute(float t) const;
    void EnforceMode(int index);
    // A handle index one past either end wraps round the loop.
    [[nodiscard]] int WrapHandle(int index) const noexcept;
    void UpdateSegmentDistribution();
    [[nodiscard]] bool HasPoint(std::string_view operation, int index) const;

    std::vector<engine::Vector3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    DisplaySettings m_display;
    std::vector<float> m_segmentDistribution;  // one share of the total length per curve
};

}  // namespace ZRGameplay
