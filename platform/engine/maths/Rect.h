#pragma once
// An axis-aligned rectangle in screen or canvas units: x and y are its minimum corner (y grows
// upwards, as screen coordinates do), width and height its extent.

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] constexpr float xMin() const noexcept { return x; }
    [[nodiscard]] constexpr float xMax() const noexcept { return x + width; }
    [[nodiscard]] constexpr float yMin() const noexcept { return y; }
    [[nodiscard]] constexpr float yMax() const noexcept { return y + height; }
    [[nodiscard]] Vector2 center() const noexcept { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] Vector2 size() const noexcept { return {width, height}; }

    // The minimum edges are inside and the maximum edges outside, so rectangles that tile an
    // area never both claim a point on their shared edge.
    [[nodiscard]] bool Contains(const Vector2& point) const noexcept {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    ZR_FIELDS(x, y, width, height)
};

}  // namespace engine
