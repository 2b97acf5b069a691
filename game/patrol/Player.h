#pragma once
// The rig on the patrol car: points the patrol, pursuit, start-screen and chase cameras at the
// car, and slides the patrol camera's look target sideways as the plate scanner turns. Enabled
// outside the chase. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/MathTypes.h"

class Car;
class PlayerCar;
class ScannerController;

class Player : public engine::MonoBehaviour {
public:
    // Template settings.
    void SetCopCar(Car* copCar) noexcept;
    void SetScannerController(::ScannerController* scanner) noexcept;

    [[nodiscard]] ::ScannerController* ScannerController() const noexcept { return m_scannerController.Get(); }
    [[nodiscard]] bool CanRotate() const noexcept { return m_canRotate; }

    // The look target's local x for a scanner yaw of angle degrees, from the starting yaw and the
    // dead zone, lerp share and multiplier of the scanner settings.
    [[nodiscard]] static float LookOffset(float angle, float startingYaw, float deadZone, float lerp, float multiplier);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] PlayerCar* CopCar() const;
    void SetChaseCamera();
    void TakeLookTarget();
    // Runs the step one frame later.
    engine::Routine NextFrame(void (Player::*step)());

    engine::Ref<Car> m_copCar;
    engine::Ref<::ScannerController> m_scannerController;
    engine::Vector3 m_startingRot{0.0f};
    bool m_canRotate = false;
    engine::Ref<engine::Transform> m_lookAt;
    ZRCore::Subscription m_itemEquipped;
};
