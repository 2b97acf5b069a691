#pragma once
// A scrollable view over a content rectangle. The scroll position is kept as a normalised pair
// (0 = left or bottom, 1 = right or top), starting at the top left. Nothing is drawn or clipped,
// so the content is not moved and dragging is not simulated; the flags are kept for the game.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public MonoBehaviour {
public:
    ScrollRect() = default;

    [[nodiscard]] RectTransform* content() const noexcept { return m_content.Get(); }
    void SetContent(RectTransform* content) noexcept { m_content = content; }
    [[nodiscard]] bool horizontal() const noexcept { return m_horizontal; }
    void SetHorizontal(bool scrolls) noexcept { m_horizontal = scrolls; }
    [[nodiscard]] bool vertical() const noexcept { return m_vertical; }
    void SetVertical(bool scrolls) noexcept { m_vertical = scrolls; }

    [[nodiscard]] const Vector2& normalizedPosition() const noexcept { return m_normalizedPosition; }
    // Each component clamped to [0, 1]; raises onValueChanged when the position moves.
    void SetNormalizedPosition(const Vector2& position);
    [[nodiscard]] float horizontalNormalizedPosition() const noexcept { return m_normalizedPosition.x; }
    void SetHorizontalNormalizedPosition(float position);
    [[nodiscard]] float verticalNormalizedPosition() const noexcept { return m_normalizedPosition.y; }
    void SetVerticalNormalizedPosition(float position);

    [[nodiscard]] ZRCore::Event<Vector2>& onValueChanged() noexcept { return m_onValueChanged; }

private:
    Ref<RectTransform> m_content;
    bool m_horizontal = true;
    bool m_vertical = true;
    Vector2 m_normalizedPosition{0.0f, 1.0f};
    ZRCore::Event<Vector2> m_onValueChanged;
};

}  // namespace engine::ui
