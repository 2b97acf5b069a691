#include "platform/engine/physics/Collider.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() { detail::PhysicsWorld::Instance().Add(*this); }

Collider::~Collider() { detail::PhysicsWorld::Instance().Remove(*this); }

bool Collider::isActiveAndEnabled() const noexcept {
    return m_enabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

Rigidbody* Collider::attachedRigidbody() const {
    const std::uint64_t changes = detail::World::hierarchyChanges();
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
        m_placedShape = Place(placed.position(), placed.rotation(), placed.lossyScale());
        m_placedBounds = detail::BoundsOf(m_placedShape);
        m_placedAt = placed.worldVersion();
    }
    return m_placedShape;
}

const Bounds& Collider::worldBounds() const {
    (void)worldShape();
    return m_placedBounds;
}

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
    return position + rotation * (m_center * scale);
}

}  // namespace engine
