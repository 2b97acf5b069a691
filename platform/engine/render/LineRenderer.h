#pragma once
// A line through a list of points: a route, an aiming line, a path drawn for authoring. Nothing
// is drawn: the points, the space they are in and the width along the line are kept for whoever
// reads them. As the engine's, a new line has two points, (0, 0, 0) and (0, 0, 1), in world
// space, one unit wide.

#include <utility>
#include <vector>

#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    LineRenderer() = default;

    [[nodiscard]] int positionCount() const noexcept { return static_cast<int>(m_positions.size()); }
    // New points start at (0, 0, 0); a negative count is logged and refused.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) is logged and refused (the zero vector answered).
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    [[nodiscard]] const std::vector<Vector3>& positions() const noexcept { return m_positions; }
    // The points and their count.
    void SetPositions(std::vector<Vector3> positions) noexcept { m_positions = std::move(positions); }

    // Off: the points are local to the line's object.
    [[nodiscard]] bool useWorldSpace() const noexcept { return m_useWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace) noexcept { m_useWorldSpace = useWorldSpace; }
    // The width along the line, from its start (0) to its end (1).
    [[nodiscard]] const AnimationCurve& widthCurve() const noexcept { return m_widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { m_widthCurve = std::move(curve); }
    // The colours at the line's start and end; white, as the engine's.
    [[nodiscard]] const Color& startColor() const noexcept { return m_startColor; }
    void SetStartColor(const Color& color) noexcept { m_startColor = color; }
    [[nodiscard]] const Color& endColor() const noexcept { return m_endColor; }
    void SetEndColor(const Color& color) noexcept { m_endColor = color; }

    // The world-space box around the points.
    [[nodiscard]] Bounds bounds() const override;

private:
    [[nodiscard]] bool HasPosition(const char* operation, int index) const;

    std::vector<Vector3> m_positions{Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f)};
    bool m_useWorldSpace = true;
    AnimationCurve m_widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
};

}  // namespace engine
