/*
 * Joystick callbacks only store the direction and the held state; the physics step turns them into
 * movement.
 */
#include "game/presentation/DummyPlayer.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"

void DummyPlayer::ControlStop() {
    m_inputDown = false;
    m_direction = engine::Vector3(0.0f);
}

void DummyPlayer::FixedUpdate() {
    if (!m_inputDown || !m_rigidbody) return;
    // The direction is not normalised: an offset of length 0.5 at speed 5 moves 2.5 units per
    // second.
    m_rigidbody->MovePosition(m_rigidbody->position() + m_direction * m_speed * engine::Time::deltaTime());
}

void DummyPlayer::OnTriggerEnter(engine::Collider* other) {
    GameplayEvents::SendCoinCollectedEvent();
    engine::Object::Destroy(other->gameObject());
}
