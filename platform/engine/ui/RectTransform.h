#pragma once
// The layout of a UI object, kept beside its Transform: anchors in the parent's rectangle, a
// pivot, and the position and size relative to the anchors. Rectangles are worked out on demand
// through the parent RectTransforms up to the root canvas, which covers the screen, so canvas
// units are screen pixels with y growing upwards. The Transform's position, rotation and scale
// play no part in UI layout; a parent object without a RectTransform passes its parent's
// rectangle through unchanged.

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Rect.h"
#include "platform/engine/records/Reflection.h"

namespace engine::ui {

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    [[nodiscard]] const Vector2& anchorMin() const noexcept { return m_anchorMin; }
    void SetAnchorMin(const Vector2& anchor) noexcept { m_anchorMin = anchor; }
    [[nodiscard]] const Vector2& anchorMax() const noexcept { return m_anchorMax; }
    void SetAnchorMax(const Vector2& anchor) noexcept { m_anchorMax = anchor; }
    [[nodiscard]] const Vector2& pivot() const noexcept { return m_pivot; }
    void SetPivot(const Vector2& pivot) noexcept { m_pivot = pivot; }
    // Where the pivot sits relative to the anchors' reference point.
    [[nodiscard]] const Vector2& anchoredPosition() const noexcept { return m_anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position) noexcept { m_anchoredPosition = position; }
    // The size beyond the distance between the anchors.
    [[nodiscard]] const Vector2& sizeDelta() const noexcept { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& size) noexcept { m_sizeDelta = size; }

    // The lower-left and upper-right corners relative to the anchors of those corners; setting
    // one keeps the other corner where it is.
    [[nodiscard]] Vector2 offsetMin() const noexcept;
    void SetOffsetMin(const Vector2& offset) noexcept;
    [[nodiscard]] Vector2 offsetMax() const noexcept;
    void SetOffsetMax(const Vector2& offset) noexcept;

    // The rectangle around the pivot, in the object's own units (the pivot is the origin).
    [[nodiscard]] Rect rect() const;
    // The rectangle on the screen.
    [[nodiscard]] Rect screenRect() const;
    // Bottom-left, top-left, top-right, bottom-right, on the canvas plane (z = 0).
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;

    // Makes the size along one axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the object to one edge of its parent, `inset` in from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) noexcept;

    // The screen rectangle of any object: the whole screen for a screen-space root canvas, else
    // its RectTransform's, else its parent's. An object with no parent lays out in an empty
    // rectangle at the origin.
    [[nodiscard]] static Rect ScreenRectOf(const GameObject& object);

    // What a live copy of the object copies.
    ZR_FIELDS(m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta)

private:
    [[nodiscard]] Rect PlaceIn(const Rect& parent) const noexcept;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0.0f, 0.0f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace engine::ui
