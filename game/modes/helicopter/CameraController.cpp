/*
 * Steers the police-chase camera, which hangs on an arm from a rig that follows a target. Each
 * Update measures the angle to the target, moves the rig, aims the camera, advances the crosshair
 * and finally applies zoom and shake; later steps rely on what earlier ones left behind. The end
 * of a chase halts this chain and the start of one resumes it with an empty crosshair. LateUpdate
 * runs apart from it and adds a correction when the target moves towards negative z.
 */
#include "game/modes/helicopter/CameraController.h"

#include "game/config/Tags.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"

namespace {

using engine::Mathf;
using engine::QuaternionMath;
using engine::Vector3;
using engine::VectorMath;

// Shorter vectors have no direction to measure an angle by.
constexpr float NEAR_ZERO = 1e-5f;
// The late follow's pull back along z, per unit of the rig's distance and of the follow speed.
constexpr float LATE_FOLLOW_PULL = 10.0f;

// Limits one frame's input to a single unit, so a fast swipe cannot turn the camera further than
// the configured speed.
float Axis(const char* name) { return Mathf::Clamp(engine::Input::GetAxis(name), -1.0f, 1.0f); }

// The camera's forward in the rig, where its place on the arm is measured: the world forward
// would swing the camera off its pivot as the rig turns.
Vector3 ArmForward(const engine::Transform& camera) {
    return QuaternionMath::Rotate(camera.localRotation(), VectorMath::Forward());
}

}  // namespace

void CameraController::SetArm(const Arm& arm) {
    m_armLength = arm.length;
    m_cameraPosition = arm.pivot;
    m_cameraRotation = arm.rotation;
    PlaceCamera();
}

void CameraController::PlaceCamera() {
    engine::VirtualCamera* camera = m_camera.Get();
    if (!camera) return;
    engine::Transform* arm = camera->transform();
    // The rotation has to be set first, because ArmForward reads it for the position. With pivot
    // (0, 2, 0), length 10 and no rotation, the camera lands at (0, 2, -10).
    arm->SetLocalRotation(QuaternionMath::Euler(m_cameraRotation));
    arm->SetLocalPosition(m_cameraPosition - m_armLength * ArmForward(*arm));
}

void CameraController::Awake() {
    m_policeChaseEnded = GameplayEvents::PoliceChaseEnded().Subscribe([this] { m_finished = true; });
    m_startPoliceChase = GameplayEvents::StartPoliceChase().Subscribe([this] {
        // Look progress is cleared only here, so it survives moments in which the target slips out
        // of the crosshair.
        m_finished = false;
        m_lookAtTime = 0.0f;
    });
}

void CameraController::Start() {
    // Gives the first LateUpdate a real earlier position to compare with.
    if (const engine::Transform* target = m_followTarget.Get()) m_previousPos = target->position();
}

void CameraController::OnDestroy() {
    m_policeChaseEnded.Reset();
    m_startPoliceChase.Reset();
}

void CameraController::Update() {
    engine::VirtualCamera* virtualCamera = m_camera.Get();
    const engine::Transform* target = m_followTarget.Get();
    if (m_finished || !virtualCamera || !target) return;
    engine::Transform& camera = *virtualCamera->transform();
    // Measured once, before the rig moves, so Follow and Aim decide by the same angle.
    const float angle = AngleToTarget(camera, *target);
    Follow(*target, angle);
    Aim(camera, *target, angle);
    UpdateCrossHair(camera);
    ZoomAndShake(camera);
}

float CameraController::AngleToTarget(const engine::Transform& camera, const engine::Transform& target) const {
    const Vector3 forward = camera.forward();
    const Vector3 toTarget = target.position() - camera.position();
    if (VectorMath::Magnitude(forward) < NEAR_ZERO || VectorMath::Magnitude(toTarget) < NEAR_ZERO) return 0.0f;
    return VectorMath::Angle(forward, toTarget);
}

void CameraController::Follow(const engine::Transform& target, float angle) {
    engine::Transform* rig = transform();
    const float distance = VectorMath::Distance(rig->position(), target.position());
    // The lerp factor itself grows with distance, so a far target is caught up with much faster
    // than a near one. At distance 4, speed 0.5 and a frame of 0.02 s the factor is 0.04, a step
    // of 0.16; at distance 8 it is 0.08, a step of 0.64. The clamp at 1 prevents overshooting.
    rig->SetPosition(VectorMath::Lerp(rig->position(), target.position(),
                                      Mathf::Clamp(distance * m_followSpeed * engine::Time::deltaTime(), 0.0f, 1.0f)));
    if (angle < MAX_ANGLE) rig->Rotate(VectorMath::Up(), m_idleRotateSpeed, engine::Space::Self);
}

void CameraController::Aim(engine::Transform& camera, const engine::Transform& target, float angle) const {
    const float deltaTime = engine::Time::deltaTime();
    // Beyond MAX_ANGLE the camera turns back towards the target and player input is ignored;
    // within it, the player steers while the button or finger is held.
    if (angle > MAX_ANGLE) {
        const auto onTarget = QuaternionMath::LookRotation(target.position() - camera.position(), VectorMath::Up());
        camera.SetRotation(QuaternionMath::RotateTowards(camera.rotation(), onTarget, deltaTime));
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    const Vector3 angles = camera.eulerAngles();
    const auto aimed = QuaternionMath::Euler(angles.x - m_pitchSpeed * Axis("Mouse Y"),
                                             angles.y + m_yawSpeed * Axis("Mouse X"), angles.z);
    camera.SetRotation(QuaternionMath::RotateTowards(camera.rotation(), aimed, m_pitchSpeed * deltaTime));
}

// Casts a sphere along the view, so the target counts as seen even when it is slightly off centre.
// Contact builds up three timers, for zoom, haptics and look progress; losing it lets the zoom
// decay but keeps the progress.
void CameraController::UpdateCrossHair(const engine::Transform& camera) {
    const float deltaTime = engine::Time::deltaTime();
    engine::RaycastHit hit;
    const bool inSight =
        engine::Physics::SphereCast(camera.position(), CAST_RADIUS, VectorMath::Normalize(camera.forward()), hit) &&
        hit.collider && hit.collider->gameObject()->CompareTag(Tags::PLAYER);
    if (!inSight) {
        // This may fall below 0 or, in sight, rise above the maximum; ZoomAndShake clamps it later
        // in the same frame.
        m_zoomInTime -= ZOOM_IN_DECAY * deltaTime;
        // The next contact fires a haptic at once.
        m_hapticTime = HAPTIC_TIME;
        return;
    }
    m_zoomInTime += deltaTime;
    m_hapticTime += deltaTime;
    if (m_hapticTime > HAPTIC_TIME) {
        // Subtracting the interval instead of clearing the timer keeps the surplus, so the pulses
        // hold their average rhythm.
        m_hapticTime -= HAPTIC_TIME;
        Zarrow::TriggerHaptics(Zarrow::HapticType::LIGHT);
    }
    m_lookAtTime = Mathf::Clamp(m_lookAtTime + deltaTime, 0.0f, m_lookAtDuration);
    const float fill = m_lookAtTime / m_lookAtDuration;
    GameplayEvents::SendUpdateCrosshair(fill);
    // Once full, this is sent again on each further frame in sight until the chase ends, so
    // listeners have to accept repeats.
    if (fill >= 1.0f) GameplayEvents::SendRoadBlockReadyEvent();
}

void CameraController::ZoomAndShake(engine::Transform& camera) {
    m_zoomInTime = Mathf::Clamp(m_zoomInTime, 0.0f, ZOOM_IN_TIME);
    const float t = m_zoomInTime / ZOOM_IN_TIME;
    const float zoom = m_zoomCurve.Evaluate(t);
    // The zoom shortens the arm: with length 10, a curve value of 0.5 and an amount of 4, the
    // camera sits 8 from its pivot.
    const Vector3 base = m_cameraPosition - ArmForward(camera) * (m_armLength - zoom * ZOOM_IN_AMOUNT);
    const Vector3 shaken = base + ZRCore::Random::insideUnitSphere() * m_shakeAmount;
    // Damping smooths the random offset, which jumps every frame. m_vel carries the speed from
    // frame to frame and must not be reset in between.
    camera.SetLocalPosition(VectorMath::SmoothDamp(camera.localPosition(), shaken, m_vel, m_shakeSpeed));
    if (engine::VirtualCamera* virtualCamera = m_camera.Get()) {
        engine::LensSettings lens = virtualCamera->lens();
        // The field of view follows t directly, not the curve. Going from 60 to 40, for instance,
        // t = 0.25 gives 55.
        lens.fieldOfView = ZOOM_START_FOV - (ZOOM_START_FOV - ZOOM_END_FOV) * Mathf::Clamp01(t);
        virtualCamera->SetLens(lens);
    }
}

void CameraController::LateUpdate() {
    const engine::Transform* target = m_followTarget.Get();
    if (!target) return;
    const Vector3 position = target->position();
    // Only movement towards negative z is corrected: the rig takes over the target's whole step
    // and is pulled back further. If the target goes from z 10 to 9, with follow speed 0.5, the
    // rig 2 away from the old position and a frame of 0.02 s, the pull is 10 * 0.5 * 2 * 0.02 =
    // 0.2 and the rig moves 1.2 back.
    if (position.z < m_previousPos.z) {
        engine::Transform* rig = transform();
        const Vector3 before = rig->position();
        const float pull =
            LATE_FOLLOW_PULL * m_followSpeed * VectorMath::Distance(before, m_previousPos) * engine::Time::deltaTime();
        rig->SetPosition(before + (position - m_previousPos) - VectorMath::Forward() * pull);
    }
    // Stored on every frame with a target, whichever way it moved, so the next difference covers a
    // single frame.
    m_previousPos = position;
}
