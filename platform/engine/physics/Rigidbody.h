#pragma once
// A body the physics step moves, with the colliders on its object and below it.
//
// A kinematic body goes only where it is put: setting its position or rotation moves it at
// once; MovePosition and MoveRotation move it in the next physics step, and that move is its
// velocity for the contacts of the step. A dynamic body (not kinematic) falls under gravity
// when useGravity is on, speeds up under AddForce, moves by its velocity each step and is
// pushed out of the solid colliders it runs into, losing the speed it had into them.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class ForceMode {
    Force,           // mass-scaled, over the step
    Acceleration,    // over the step, whatever the mass
    Impulse,         // mass-scaled, at once
    VelocityChange,  // at once, whatever the mass
};

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body there in the next physics step; a later call in the same step wins.
    void MovePosition(const Vector3& position) noexcept { m_targetPosition = position; }
    void MoveRotation(const Quaternion& rotation) noexcept { m_targetRotation = rotation; }

    [[nodiscard]] const Vector3& velocity() const noexcept { return m_velocity; }
    void SetVelocity(const Vector3& velocity) noexcept { m_velocity = velocity; }
    [[nodiscard]] float mass() const noexcept { return m_mass; }
    // A mass that is not above zero is logged and refused.
    void SetMass(float mass);
    [[nodiscard]] bool isKinematic() const noexcept { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic) noexcept { m_isKinematic = isKinematic; }
    [[nodiscard]] bool useGravity() const noexcept { return m_useGravity; }
    void SetUseGravity(bool useGravity) noexcept { m_useGravity = useGravity; }

    // Takes effect in the next physics step; a kinematic body ignores forces.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

private:
    friend class detail::PhysicsWorld;

    // One physics step of `seconds`: applies the pending moves and forces and moves the body.
    void Advance(float seconds, const Vector3& gravity);
    // Moves a dynamic body out of a contact and drops its speed into the contact.
    void PushOut(const Vector3& offset, const Vector3& normal);

    std::optional<Vector3> m_targetPosition;
    std::optional<Quaternion> m_targetRotation;
    Vector3 m_velocity{0.0f};
    Vector3 m_stepVelocity{0.0f};  // what it moved with in the last step: its velocity, or a kinematic move
    Vector3 m_pendingAcceleration{0.0f};
    Vector3 m_pendingVelocityChange{0.0f};
    float m_mass = 1.0f;
    bool m_isKinematic = false;
    bool m_useGravity = true;
};

}  // namespace engine
