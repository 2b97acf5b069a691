#pragma once
// Rectangle helpers; each answers a new rectangle and leaves its argument as it is.

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Rect.h"

namespace ZRGameplay {

class RectExt {
public:
    RectExt() = delete;

    // The rectangle at pos of that size (the argument only names what is replaced).
    [[nodiscard]] static engine::Rect Set(const engine::Rect& rect, const engine::Vector2& pos,
                                          const engine::Vector2& size) noexcept;
    // From pos to pos2.
    [[nodiscard]] static engine::Rect SetBetween(const engine::Rect& rect, const engine::Vector2& pos,
                                                 const engine::Vector2& pos2) noexcept;
    [[nodiscard]] static engine::Rect SetPosition(const engine::Rect& rect, const engine::Vector2& pos) noexcept {
        return SetPosition(rect, pos.x, pos.y);
    }
    [[nodiscard]] static engine::Rect SetPosition(const engine::Rect& rect, float x, float y) noexcept {
        return {x, y, rect.width, rect.height};
    }
    [[nodiscard]] static engine::Vector2 GetSize(const engine::Rect& rect) noexcept { return rect.size(); }
    [[nodiscard]] static engine::Rect SetSize(const engine::Rect& rect, const engine::Vector2& size) noexcept {
        return {rect.x, rect.y, size.x, size.y};
    }
    // Grown by the margin on every side (shrunk for a negative one).
    [[nodiscard]] static engine::Rect ScaleBy(const engine::Rect& rect, int pixel) noexcept {
        return ScaleBy(rect, pixel, pixel);
    }
    [[nodiscard]] static engine::Rect ScaleBy(const engine::Rect& rect, int x, int y) noexcept;
    [[nodiscard]] static engine::Rect ShiftBy(const engine::Rect& rect, int x, int y) noexcept;
    // The smallest rectangle holding both.
    [[nodiscard]] static engine::Rect Include(const engine::Rect& rect, const engine::Rect& other) noexcept;
};

}  // namespace ZRGameplay
