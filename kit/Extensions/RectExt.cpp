#include "kit/Extensions/RectExt.h"

#include <algorithm>

namespace ZRGameplay {
using engine::Rect;
using engine::Vector2;

Rect RectExt::Set(const Rect& /*rect*/, const Vector2& pos, const Vector2& size) noexcept {
    return {pos.x, pos.y, size.x, size.y};
}

Rect RectExt::SetBetween(const Rect& /*rect*/, const Vector2& pos, const Vector2& pos2) noexcept {
    return {pos.x, pos.y, pos2.x - pos.x, pos2.y - pos.y};
}

Rect RectExt::ScaleBy(const Rect& rect, int x, int y) noexcept {
    const auto dx = static_cast<float>(x);
    const auto dy = static_cast<float>(y);
    return {rect.x - dx, rect.y - dy, rect.width + 2.0f * dx, rect.height + 2.0f * dy};
}

Rect RectExt::ShiftBy(const Rect& rect, int x, int y) noexcept {
    return {rect.x + static_cast<float>(x), rect.y + static_cast<float>(y), rect.width, rect.height};
}

Rect RectExt::Include(const Rect& rect, const Rect& other) noexcept {
    const float xMin = std::min(rect.xMin(), other.xMin());
    const float yMin = std::min(rect.yMin(), other.yMin());
    return {xMin, yMin, std::max(rect.xMax(), other.xMax()) - xMin, std::max(rect.yMax(), other.yMax()) - yMin};
}

}  // namespace ZRGameplay
