/*
 * Keeps each collider registered with the physics world and caches its world shape, box and
 * attached body. Queries go through worldShape, which compares the transform's world version with
 * the one last placed, then either shifts the kept shape or asks the derived class's Place for a
 * new one. Reshape drops the placed version, so a changed field forces a full placement.
 */
#include "platform/engine/physics/Collider.h"

#include <cstring>
#include <string>
#include <variant>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Overloaded.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

// The derived part does not exist yet here, nor any more in the destructor, so Place must not be
// called during Add or Remove.
Collider::Collider() { detail::PhysicsWorld::Instance().Add(*this); }

Collider::~Collider() { detail::PhysicsWorld::Instance().Remove(*this); }

bool Collider::isActiveAndEnabled() const noexcept {
    return m_enabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

Rigidbody* Collider::attachedRigidbody() const {
    const std::uint64_t changes = detail::World::hierarchyChanges();
    // A null result is kept too, so a collider without a body searches its parents again only
    // after the hierarchy count changes.
    if (m_bodyFoundAt != changes) {
        m_body = GetComponentInParent<Rigidbody>();
        m_bodyFoundAt = changes;
    }
    return m_body;
}

Bounds Collider::bounds() const { return isActiveAndEnabled() ? worldBounds() : Bounds(); }

Vector3 Collider::ClosestPoint(const Vector3& position) const { return detail::ClosestPoint(worldShape(), position); }

const detail::Shape& Collider::worldShape() const {
    const Transform& placed = *transform();
    if (m_placedAt != placed.worldVersion()) {
        const Vector3 position = placed.position();
        const Quaternion rotation = placed.rotation();
        const Vector3 scale = placed.lossyScale();
        // Compared bit for bit, so that the shape kept is the very one a new placement would make.
        const bool turnedOrScaled = std::memcmp(&rotation, &m_placedRotation, sizeof rotation) != 0 ||
                                    std::memcmp(&scale, &m_placedScale, sizeof scale) != 0;
        // The order matters: MoveCenter alters the kept shape, so it may run only once a placement
        // exists and its rotation and scale still match. After Reshape m_placedAt is empty, which
        // skips the shortcut.
        if (!m_placedAt || turnedOrScaled || !MoveCenter(PlacedCenter(position, rotation, scale))) {
            m_placedShape = Place(position, rotation, scale);
            m_placedBounds = detail::BoundsOf(m_placedShape);
            m_placedRotation = rotation;
            m_placedScale = scale;
        }
        m_placedAt = placed.worldVersion();
    }
    return m_placedShape;
}

bool Collider::MoveCenter(const Vector3& center) const {
    const auto move = [&](auto& shape) {
        shape.center = center;
        m_placedBounds.center = center;
        return true;
    };
    return std::visit(Overloaded{[&](detail::BoxShape& box) { return move(box); },
                                 [&](detail::SphereShape& sphere) { return move(sphere); },
                                 [](detail::CapsuleShape&) { return false; }},  // its ends are placed apart
                      m_placedShape);
}

// The box is refreshed only inside worldShape, so that call has to come first.
const Bounds& Collider::worldBounds() const {
    (void)worldShape();
    return m_placedBounds;
}

// Bypasses the cache, so trying out a pose leaves the kept shape untouched.
detail::Shape Collider::ShapeAt(const Vector3& position, const Quaternion& rotation) const {
    return Place(position, rotation, transform()->lossyScale());
}

void Collider::ShapeChanged() noexcept { detail::PhysicsWorld::Instance().ShapeChanged(); }

bool Collider::Accepts(bool valid, std::string_view problem) const {
    if (!valid) Debug::LogError("The collider of '" + name() + "' refused a value: " + std::string(problem) + ".");
    return valid;
}

Vector3 Collider::PlacedCenter(const Vector3& position, const Quaternion& rotation,
                               const Vector3& scale) const noexcept {
    // Scale applies before rotation: centre (1, 0, 0) at scale 2, unrotated, lands 2 along x from
    // the position.
    return position + rotation * (m_center * scale);
}

}  // namespace engine
