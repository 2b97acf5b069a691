/*
 * Answers point and box queries by comparing corners on all three axes at once. A gap on one axis
 * is enough for a false answer, and ClosestPoint clamps each coordinate separately.
 */
#include "platform/engine/physics/Bounds.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace engine {

bool Bounds::Contains(const Vector3& point) const noexcept {
    return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
}

bool Bounds::Intersects(const Bounds& other) const noexcept {
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const noexcept { return glm::clamp(point, min(), max()); }

}  // namespace engine
