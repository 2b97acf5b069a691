/*
 * Draws random world points from a sphere collider or an axis-aligned box, reading the shape's
 * placement anew for each call and keeping nothing between calls.
 */
#include "game/extensions/ColliderExtension.h"

#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/SphereCollider.h"

engine::Vector3 ColliderExtension::RandomPointInSphere(const engine::SphereCollider& sphereCollider) {
    const engine::Transform& placed = *sphereCollider.transform();
    // A radius of 0.5 under an x scale of 4 gives points up to 2 units from the position.
    return placed.position() + ZRCore::Random::insideUnitSphere() * sphereCollider.radius() * placed.localScale().x;
}

engine::Vector3 ColliderExtension::RandomPointInBounds(const engine::Bounds& bounds) {
    // A box from (0, 2, 0) to (4, 2, 6) gives y = 2 every time, so a flat box yields points in its
    // own plane.
    const engine::Vector3 low = bounds.min();
    const engine::Vector3 high = bounds.max();
    const float x = ZRCore::Random::Range(low.x, high.x);
    const float y = ZRCore::Random::Range(low.y, high.y);
    const float z = ZRCore::Random::Range(low.z, high.z);
    return {x, y, z};
}
