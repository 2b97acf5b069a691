#pragma once
// Test character for trying out a scene: steered by a joystick on the ground plane, it moves its
// body each physics step while the stick is held and picks up every coin it touches. Main thread
// only.

#include "kit/Controls/IControllable.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Rigidbody.h"

class DummyPlayer : public engine::MonoBehaviour, public ZRGameplay::IJoyControllable {
public:
    // Scene data.
    void SetSpeed(float speed) noexcept { m_speed = speed; }
    void SetRigidbody(engine::Rigidbody* body) noexcept { m_rigidbody = body; }

    [[nodiscard]] const engine::Vector3& direction() const noexcept { return m_direction; }

    // The stick's offset steers on the ground: its y is the world's z.
    void ControlChanged(engine::Vector2 offset) override { m_direction = {offset.x, 0.0f, offset.y}; }
    void ControlStart() override { m_inputDown = true; }
    void ControlStop() override;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    float m_speed = 5.0f;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    bool m_inputDown = false;
    engine::Vector3 m_direction{0.0f};
};
