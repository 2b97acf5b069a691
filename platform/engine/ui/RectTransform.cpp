/*
 * Works out UI rectangles by recursion: ScreenRectOf asks for the parent's rectangle, up to a
 * screen-space root canvas or the top of the hierarchy, and PlaceIn applies each object's anchors
 * and offsets on the way back down. Nothing is cached, so a change to an ancestor or to the screen
 * size shows in the next query.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace engine::ui {
namespace {

[[nodiscard]] int IndexOf(RectTransform::Axis axis) noexcept { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }

// A nested or world-space canvas does not count and is laid out like any other object.
[[nodiscard]] bool CoversTheScreen(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->renderMode() != RenderMode::WorldSpace && canvas->isRootCanvas();
}

// The rectangle a child object is laid out in; an object at the top of the hierarchy has none.
[[nodiscard]] Rect ParentScreenRectOf(const GameObject& object) {
    const Transform* parent = object.transform()->parent();
    return parent ? RectTransform::ScreenRectOf(*parent->gameObject()) : Rect{};
}

}  // namespace

// The offsets are derived, not stored: position 10, size delta 100 and pivot 0.5 give -40 here and
// 60 for offsetMax.
Vector2 RectTransform::offsetMin() const noexcept { return m_anchoredPosition - m_sizeDelta * m_pivot; }

Vector2 RectTransform::offsetMax() const noexcept {
    return m_anchoredPosition + m_sizeDelta * (Vector2(1.0f) - m_pivot);
}

void RectTransform::SetOffsetMin(const Vector2& offset) noexcept {
    // Taken before the fields change, since offsetMin() reads them. From -40 to -20 the shift is
    // 20: the size delta goes from 100 to 80 and, with pivot 0.5, the position from 10 to 20, so
    // offsetMax stays 60.
    const Vector2 shift = offset - offsetMin();
    m_sizeDelta -= shift;
    m_anchoredPosition += shift * (Vector2(1.0f) - m_pivot);
}

void RectTransform::SetOffsetMax(const Vector2& offset) noexcept {
    const Vector2 shift = offset - offsetMax();
    m_sizeDelta += shift;
    m_anchoredPosition += shift * m_pivot;
}

Rect RectTransform::rect() const {
    const Rect placed = screenRect();
    return {-m_pivot.x * placed.width, -m_pivot.y * placed.height, placed.width, placed.height};
}

Rect RectTransform::screenRect() const { return ScreenRectOf(*gameObject()); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect placed = screenRect();
    return {Vector3(placed.xMin(), placed.yMin(), 0.0f), Vector3(placed.xMin(), placed.yMax(), 0.0f),
            Vector3(placed.xMax(), placed.yMax(), 0.0f), Vector3(placed.xMax(), placed.yMin(), 0.0f)};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = IndexOf(axis);
    // In a parent 800 wide with anchors at 0.25 and 0.75, a size of 500 stores 500 - 400 = 100.
    // The parent's size is read now, so with anchors apart a later change of it changes the
    // result.
    m_sizeDelta[i] = size - ParentScreenRectOf(*gameObject()).size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) noexcept {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool farEdge = edge == Edge::Right || edge == Edge::Top;
    // With both anchors on the edge their span is zero, so the size delta is the whole size. The
    // other axis is untouched.
    m_anchorMin[i] = m_anchorMax[i] = farEdge ? 1.0f : 0.0f;
    m_sizeDelta[i] = size;
    // For the right edge, inset 10, size 100 and pivot 0.5 give -60, which puts the right side at
    // -10 from the edge.
    m_anchoredPosition[i] = farEdge ? -inset - size * (1.0f - m_pivot[i]) : inset + size * m_pivot[i];
}

Rect RectTransform::ScreenRectOf(const GameObject& object) {
    // Checked first, so a screen-covering canvas ignores its own RectTransform.
    if (CoversTheScreen(object))
        return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Rect parentRect = ParentScreenRectOf(object);
    const auto* own = object.GetComponent<RectTransform>();
    return own ? own->PlaceIn(parentRect) : parentRect;
}

// The size is taken from the anchors' span directly rather than from the difference of the two
// placed corners, so that it stays exact however far from the origin the parent lies.
Rect RectTransform::PlaceIn(const Rect& parent) const noexcept {
    const Vector2 parentSize = parent.size();
    const Vector2 low = Vector2(parent.x, parent.y) + parentSize * m_anchorMin + offsetMin();
    const Vector2 size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {low.x, low.y, size.x, size.y};
}

}  // namespace engine::ui
