#pragma once
// A half-line: an origin and a unit direction. The constructor normalises the direction (a
// direction shorter than 1e-5 becomes zero, which no query hits).

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/VectorMath.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(VectorMath::Normalize(direction)) {}

    [[nodiscard]] Vector3 GetPoint(float distance) const noexcept { return origin + direction * distance; }
};

}  // namespace engine
