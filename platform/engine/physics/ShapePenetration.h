#pragma once
// How far two overlapping shapes reach into each other: the shortest move of the first shape
// that separates them. Exact for every pair of spheres, oriented boxes and capsules (boxes by
// separating axes, capsules through their core segments).

#include <optional>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Shape.h"

namespace engine::detail {

struct Penetration {
    Vector3 direction;      // unit: the way to move the first shape
    float distance = 0.0f;  // how far
};

// None when the shapes do not overlap; shapes that only touch do not overlap.
[[nodiscard]] std::optional<Penetration> Penetrate(const Shape& first, const Shape& second) noexcept;

}  // namespace engine::detail
