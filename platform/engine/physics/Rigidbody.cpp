/*
 * Ties the body to the physics world from construction to destruction and does its share of each
 * step. The pose lives in the Transform; velocity and pending changes live here. AddForce gathers
 * into two sums that Advance folds into the velocity and clears, while PushOut corrects position
 * and velocity for one contact.
 */
#include "platform/engine/physics/Rigidbody.h"

#include <string>

#include <glm/geometric.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() { detail::PhysicsWorld::Instance().Add(*this); }

Rigidbody::~Rigidbody() { detail::PhysicsWorld::Instance().Remove(*this); }

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const Vector3& position) { transform()->SetPosition(position); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const Quaternion& rotation) { transform()->SetRotation(rotation); }

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too; AddForce divides by the mass.
    if (!(mass > 0.0f)) {
        Debug::LogError("The body of '" + name() + "' refused a mass of " + std::to_string(mass) +
                        ": a mass must be above zero.");
        return;
    }
    m_mass = mass;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            // Divided by the mass at the time of the call, so a later SetMass does not rescale it.
            // A force of 10 on mass 2 adds 5 here, which a 0.02 s step turns into 0.1 of velocity.
            m_pendingAcceleration += force / m_mass;
            break;
        case ForceMode::Acceleration:
            m_pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            m_pendingVelocityChange += force / m_mass;
            break;
        case ForceMode::VelocityChange:
            m_pendingVelocityChange += force;
            break;
    }
}

void Rigidbody::Advance(float seconds, const Vector3& gravity) {
    Transform& moved = *transform();
    // Read before the targets apply, as a kinematic body's step velocity is the distance they move
    // it.
    const Vector3 start = moved.position();
    if (m_targetPosition) moved.SetPosition(*m_targetPosition);
    if (m_targetRotation) moved.SetRotation(*m_targetRotation);
    m_targetPosition.reset();
    m_targetRotation.reset();
    if (m_isKinematic) {
        m_pendingAcceleration = m_pendingVelocityChange = Vector3(0.0f);
        m_stepVelocity = (moved.position() - start) / seconds;
        return;
    }
    m_velocity +=
        (m_pendingAcceleration + (m_useGravity ? gravity : Vector3(0.0f))) * seconds + m_pendingVelocityChange;
    m_pendingAcceleration = m_pendingVelocityChange = Vector3(0.0f);
    moved.SetPosition(moved.position() + m_velocity * seconds);
    m_stepVelocity = m_velocity;
}

void Rigidbody::PushOut(const Vector3& offset, const Vector3& normal) {
    transform()->SetPosition(transform()->position() + offset);
    // Needs a unit normal. Velocity (3, -2, 0) against normal (0, 1, 0) gives -2 and leaves (3, 0,
    // 0), so sliding speed survives.
    const float into = glm::dot(m_velocity, normal);
    if (into < 0.0f) m_velocity -= normal * into;
}

}  // namespace engine
