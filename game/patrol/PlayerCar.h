#pragma once
// The officer's patrol car. It drives with the traffic's speed and lane machinery, but a second
// state machine of its own scripts what the player's decisions set off: patrolling at the default
// speed (faster while the pedal is held), following a scanned car at a fixed gap in its lane,
// pulling it over to the nearer road edge, ramming it, and waiting while the game moves on. It
// also switches the patrol cameras, runs the police lights and siren, reports bumps, and raises
// the world shift that keeps coordinates small on the endless road.
//
// Index: construction and lifecycle; states (PATROL, FOLLOW, PULLOVER, RAM, WAIT); the ram;
// lights; bumps. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "game/common/MinigameType.h"
#include "game/common/PlayerChoice.h"
#include "game/patrol/Car.h"
#include "kit/States/StateMachine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "sdk/settings/HalvornGameSettings.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class PoliceLightController;
class ScannerController;

class PlayerCar : public Car {
public:
    enum class CopCarState : std::int32_t { PATROL, FOLLOW, PULLOVER, RAM, WAIT, NUM };
    enum class AcceleratorStates : std::int32_t { NORMAL, SPEEDUP, SLAMONBREAKS };

    static constexpr float TOO_MUCH_Z_THRESHOLD = 750.0f;
    static constexpr float MOVE_TO_TARGET_LANE_DELAY = 0.3f;
    static constexpr float UPDATE_AUDIO_THRESHOLD = 0.1f;
    static constexpr float DISTANCE_SAFEBUFFER = 1.0f;
    static constexpr float SPEED_BUFFER = 5.0f;
    // Below this speed the target counts as pulled over.
    static constexpr float PULLED_OVER_SPEED = 1.0f;
    // Braking closes a too-small gap at this share of the target's speed.
    static constexpr float SLAM_ON_BRAKES_SPEED_SHARE = 0.3f;

    PlayerCar();
    ~PlayerCar() override;

    // Template settings.
    void SetLightControllers(std::vector<PoliceLightController*> lights);
    void SetScannerController(ScannerController* scanner) noexcept;
    void SetRamTime(float seconds) noexcept { m_ramTime = seconds; }
    void SetCameraTargets(engine::Transform* follow, engine::Transform* lookAt) noexcept;
    void SetChaseCameraAnchors(std::vector<engine::Transform*> positions, std::vector<engine::Transform*> lookAts);
    void SetShadow(engine::SpriteRenderer* shadow) noexcept;
    void SetSpeedLine(engine::ParticleSystem* speedLine) noexcept;

    [[nodiscard]] CopCarState GetCurrentState() const noexcept;
    [[nodiscard]] Car* TargetCar() const noexcept { return m_targetCar.Get(); }
    [[nodiscard]] engine::Transform* Follow() const noexcept { return m_followTarget.Get(); }
    [[nodiscard]] engine::Transform* LookAt() const noexcept { return m_lookTarget.Get(); }
    // The first anchor that is active in the scene, or null.
    [[nodiscard]] engine::Transform* ChaseCamPos() const;
    [[nodiscard]] engine::Transform* ChaseCamLookAt() const;
    [[nodiscard]] bool acceleratorPressed() const noexcept { return m_acceleratorPressed; }
    [[nodiscard]] AcceleratorStates AcceleratorState() const noexcept { return m_acceleratorState; }
    [[nodiscard]] bool Ramming() const noexcept { return m_ramming; }
    // From StartRam until that ram completes. States switch only once a frame, so the state alone
    // would let one ram complete twice, as a contact of several physics steps or with the timer.
    [[nodiscard]] bool RamUnderway() const noexcept { return m_ramUnderway; }
    [[nodiscard]] bool IsShowingLights() const noexcept { return m_isShowingLights; }
    [[nodiscard]] ScannerController* Scanner() const noexcept { return m_scannerController.Get(); }

    // Follows the target set with SetTargetCar; behindTargetCar (may be empty) runs once, the first
    // time the car settles behind it.
    void MoveToTargetLaneAndFollowTarget(std::function<void()> behindTargetCar);
    void SetToPullOverState();
    // Sends the target to the nearer outer lane and stops both cars.
    void PullOverTargetCar();
    // Only from PATROL or FOLLOW, and no ram already underway.
    void StartRam();
    // A ram attempt ends: with a contact, and whether that crashed the target. Once per ram.
    void CompleteRam(bool hit, bool crashed);
    void ShowLights();
    void HideLights();
    void StopLaneChangingUntilRobber();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    [[nodiscard]] float GetLaneOffset(bool extremeSide) override;
    void OnPlay() override;
    void DriveOffWheelRot() override;
    void RotateWheels(float speed) override;

private:
    void RegisterStates();
    void PatrolEnter();
    void PatrolUpdate();
    void PursuitCamera();
    void FollowUpdate();
    void PullOverEnter();
    void PullOverUpdate();
    void MatchTargetLane();
    void CompleteRamCrash();
    void ShakeScreen();
    void OnButtonPressed(PlayerChoice choice, MinigameType type);
    void OnDriverInfo(Driver* driver);
    void ReadSettings();
    [[nodiscard]] float BoostedSpeed() const;
    engine::Routine LaneStepToTarget();
    engine::Routine RamTimer(float seconds);
    engine::Routine EndOfRam(float seconds);
    engine::Routine StopShake(float seconds);

    std::vector<engine::Ref<PoliceLightController>> m_lightController;
    engine::Ref<ScannerController> m_scannerController;
    float m_ramTime = 1.0f;
    engine::Ref<engine::Transform> m_followTarget;
    engine::Ref<engine::Transform> m_lookTarget;
    std::vector<engine::Ref<engine::Transform>> m_chaseCameraPositions;
    std::vector<engine::Ref<engine::Transform>> m_chaseCameraLookAts;
    engine::Ref<engine::SpriteRenderer> m_shadow;
    engine::Ref<engine::ParticleSystem> m_speedLine;
    ZRGameplay::StateMachine m_copCarStateMachine{CopCarState::NUM};
    engine::Coroutine m_ramTimer;  // empty while no ram timer runs
    AcceleratorStates m_acceleratorState = AcceleratorStates::SPEEDUP;
    std::function<void()> m_behindTargetCar;
    bool m_acceleratorPressed = false;
    bool m_ramming = false;
    bool m_ramUnderway = false;
    ZRVorna::PlayerCarSettings m_playerCarSettings;
    bool m_isShowingLights = false;

    ZRCore::Subscription m_buttonPressEvent;
    ZRCore::Subscription m_acceleratorPressedEvent;
    ZRCore::Subscription m_acceleratorReleasedEvent;
    ZRCore::Subscription m_settingsUpdatedEvent;
    ZRCore::Subscription m_driverInfoEvent;
};
