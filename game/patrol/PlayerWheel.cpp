/*
 * Adds the angle of each wheel event to a stored rotation and writes it to the transform,
 * listening between OnEnable and OnDisable.
 */
#include "game/patrol/PlayerWheel.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"

void PlayerWheel::Awake() {
    // The mounted pose is the base Rotate adds to; the transform is not read back.
    m_euler = transform()->localEulerAngles();
    m_reverseSpinDirection = engine::Mathf::Approximately(m_euler.y, 180.0f);
}

void PlayerWheel::OnEnable() {
    m_rotateEvent = GameplayEvents::RotatePlayerWheel().Subscribe([this](float angle) { Rotate(angle); });
}

void PlayerWheel::OnDisable() { m_rotateEvent.Reset(); }

void PlayerWheel::Rotate(float angle) {
    m_euler.x += m_reverseSpinDirection ? -angle : angle;
    transform()->SetLocalEulerAngles(m_euler);
}
