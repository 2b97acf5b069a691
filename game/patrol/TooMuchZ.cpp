/*
 * Awake subscribes the object to the world shift; a shift of 100 takes it from z 130 to z 30.
 */
#include "game/patrol/TooMuchZ.h"

#include "game/events/GameplayEvents.h"

void TooMuchZ::ShiftBack(engine::Transform& transform, float offset) {
    transform.SetPosition(transform.position() - engine::Vector3(0.0f, 0.0f, offset));
}

void TooMuchZ::Awake() {
    m_tooMuchZ = GameplayEvents::TooMuchZ().Subscribe([this](float offset) { ShiftBack(*transform(), offset); });
}
