/*
 * Awake finds the joystick and animator on the same object, Start registers for the stick's
 * offsets, and the taser's activation enables the steering. Accepted offsets are added to running
 * pitch and yaw totals, and these totals, not the transform's angles, are what the limits are
 * checked against.
 */
#include "game/modes/story/TaserCameraController.h"

#include "game/events/GameplayEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

const engine::Vector3 X_AXIS{1.0f, 0.0f, 0.0f};
const engine::Vector3 Y_AXIS{0.0f, 1.0f, 0.0f};

// Both ends are exclusive, so a total of exactly 30 is refused.
bool WithinLimit(float total, float limit) noexcept { return -limit < total && total < limit; }

}  // namespace

void TaserCameraController::Awake() {
    m_joystick = gameObject()->GetComponent<ZRGameplay::VirtualJoystick>();
    m_animator = gameObject()->GetComponent<engine::Animator>();
    m_taserActivated = GameplayEvents::TaserActivatedEvent().Subscribe([this] { OnTaserActivated(); });
}

void TaserCameraController::Start() {
    if (ZRGameplay::VirtualJoystick* joystick = m_joystick.Get()) joystick->RegisterControllable(this, false);
}

void TaserCameraController::OnDestroy() {
    m_taserActivated.Reset();
    if (ZRGameplay::VirtualJoystick* joystick = m_joystick.Get()) joystick->DeregisterControllble();
}

void TaserCameraController::OnTaserActivated() {
    // The timelines no longer move the view.
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
    // The stick steers the view from now on.
    if (ZRGameplay::VirtualJoystick* joystick = m_joystick.Get()) joystick->ToggleInputEnabled(true);
    m_taserEnabled = true;
}

void TaserCameraController::ControlChanged(engine::Vector2 offset) {
    if (!m_taserEnabled) return;
    // At a total of 28, an offset of 3 is dropped and the total stays 28, while a following offset
    // of 1 is taken and gives 29.
    if (const float pitch = m_totalXRot + offset.y; WithinLimit(pitch, X_ROT_LIMIT)) {
        m_totalXRot = pitch;
        transform()->Rotate(X_AXIS, -offset.y, engine::Space::Self);
    }
    if (const float yaw = m_totalYRot + offset.x; WithinLimit(yaw, Y_ROT_LIMIT)) {
        m_totalYRot = yaw;
        // Yaw turns about the world's vertical and pitch about the view's own axis, which keeps
        // the horizon level when both are combined.
        transform()->Rotate(Y_AXIS, offset.x, engine::Space::World);
    }
}
