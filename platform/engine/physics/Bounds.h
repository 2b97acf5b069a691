#pragma once
// An axis-aligned box in world space: a centre and the half sizes along x, y and z. Faces count
// as inside, so boxes that share a face intersect and a point on a face is contained.

#include <functional>
#include <iterator>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/VectorMath.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    // The smallest box holding the points, each taken through `place` first (a change of space);
    // an empty box at the origin when there are none.
    template <typename Points, typename Place = std::identity>
    [[nodiscard]] static Bounds Enclosing(const Points& points, Place place = {}) {
        auto at = std::begin(points);
        const auto end = std::end(points);
        if (at == end) return {};
        Vector3 low = place(*at);
        Vector3 high = low;
        for (++at; at != end; ++at) {
            const Vector3 point = place(*at);
            low = VectorMath::Min(low, point);
            high = VectorMath::Max(high, point);
        }
        return Bounds((low + high) * 0.5f, high - low);
    }

    [[nodiscard]] Vector3 size() const noexcept { return extents * 2.0f; }
    [[nodiscard]] Vector3 min() const noexcept { return center - extents; }
    [[nodiscard]] Vector3 max() const noexcept { return center + extents; }

    [[nodiscard]] bool Contains(const Vector3& point) const noexcept;
    [[nodiscard]] bool Intersects(const Bounds& other) const noexcept;
    // The point of the box nearest to `point`: the point itself when it is inside.
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const noexcept;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
