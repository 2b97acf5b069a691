/*
 * Aims the car's cameras at start-up, then turns the scanner's yaw into a sideways shift of the
 * patrol camera's look target. Start binds the follow targets at once but takes the look target a
 * frame later; that step records the resting rotation and sets m_canRotate, before which
 * LateUpdate does nothing. The chase camera is bound in Start and again one frame after each
 * item-equipped event.
 */
#include "game/patrol/Player.h"

#include "game/cameras/CameraManager.h"
#include "game/config/GameplaySettings.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/ScannerController.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"

namespace {

using CameraLocation = CameraManager::CameraLocation;

[[nodiscard]] engine::VirtualCamera* Camera(CameraLocation location) {
    return CameraManager::Exist() ? CameraManager::Instance()->GetCamera(location) : nullptr;
}

// The shortest signed turn from one angle to another, in (-180, 180].
[[nodiscard]] float ShortestTurn(float from, float to) {
    // Repeat brings the difference into 0 to 360 first, so 350 to 10 gives 20, and 10 to 350 gives
    // 340, which becomes -20.
    const float turn = engine::Mathf::Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

}  // namespace

void Player::SetCopCar(Car* copCar) noexcept { m_copCar = copCar; }
void Player::SetScannerController(::ScannerController* scanner) noexcept { m_scannerController = scanner; }

// Null both when no car is set and when the car is not a PlayerCar, so callers test one result for
// both cases.
PlayerCar* Player::CopCar() const { return dynamic_cast<PlayerCar*>(m_copCar.Get()); }

void Player::Awake() {
    if (Car* car = m_copCar.Get()) car->SetSpeed(GameplaySettings::Instance().defaultPlayerSpeed);
    m_itemEquipped = ZRGameplay::ObjectCustomisationEvents::ItemEquipped().Subscribe(
        [this](ZRGameplay::ObjectCustomisationEvents::Item /*item*/) {
            // SetChaseCamera takes whichever anchors are active when it runs, here the frame after
            // the event.
            StartCoroutine(NextFrame(&Player::SetChaseCamera));
        });
}

void Player::Start() {
    // The scanner is fitted onto its anchor by its own builder, after the rig's.
    if (!m_scannerController) m_scannerController = GetComponentInChildren<::ScannerController>();
    if (const PlayerCar* car = CopCar())
        for (const CameraLocation location : {CameraLocation::CAR_PATROL, CameraLocation::CAR_PATROL_PURSUIT,
                                              CameraLocation::START_SCREEN})
            if (engine::VirtualCamera* camera = Camera(location)) camera->SetFollow(car->Follow());
    SetChaseCamera();
    StartCoroutine(NextFrame(&Player::TakeLookTarget));
}

void Player::OnDestroy() { m_itemEquipped.Reset(); }

engine::Routine Player::NextFrame(void (Player::*step)()) {
    co_await engine::NextFrame{};
    (this->*step)();
}

void Player::SetChaseCamera() {
    const PlayerCar* car = CopCar();
    engine::VirtualCamera* chase = Camera(CameraLocation::CHASE);
    if (!car || !chase) return;
    chase->SetFollow(car->ChaseCamPos());
    chase->SetLookAt(car->ChaseCamLookAt());
}

void Player::TakeLookTarget() {
    const PlayerCar* car = CopCar();
    engine::Transform* lookAt = car ? car->LookAt() : nullptr;
    if (!lookAt) return;
    m_lookAt = lookAt;
    if (engine::VirtualCamera* patrol = Camera(CameraLocation::CAR_PATROL)) patrol->SetLookAt(lookAt);
    m_startingRot = lookAt->localEulerAngles();
    m_canRotate = true;
}

// Inside the dead zone the yaw stays at rest. With resting yaw 0, dead zone 10, lerp 0.5 and
// multiplier 0.1, an angle of 30 turns 20, halves to 10 and gives 1.0; 330 becomes 340, a turn of
// -20, and gives -1.0; 5 gives 0.
float Player::LookOffset(float angle, float startingYaw, float deadZone, float lerp, float multiplier) {
    float yaw = startingYaw;
    if (deadZone <= angle && angle <= 180.0f)
        yaw += ShortestTurn(startingYaw, angle - deadZone) * engine::Mathf::Clamp01(lerp);
    else if (180.0f <= angle && angle <= 360.0f - deadZone)
        yaw += ShortestTurn(startingYaw, angle + deadZone) * engine::Mathf::Clamp01(lerp);
    return yaw * multiplier;
}

void Player::LateUpdate() {
    engine::Transform* lookAt = m_lookAt.Get();
    const ::ScannerController* scanner = m_scannerController.Get();
    if (!m_canRotate || !lookAt || !scanner) return;
    // The scanner's copy: reading the game settings applies their remote values again each time.
    const ZRVorna::ScannerSettings& scanning = scanner->ScannerSettings();
    engine::Vector3 position = lookAt->localPosition();
    // Only x is replaced; y and z keep their current values.
    position.x = LookOffset(scanner->transform()->localEulerAngles().y, m_startingRot.y, scanning.cameraLerpDeadZone,
                            scanning.cameraLerpValue, scanning.cameraLookAtMultiplier);
    lookAt->SetLocalPosition(position);
}
