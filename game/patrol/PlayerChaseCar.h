#pragma once
// The patrol car driven by hand during a chase. It sits, disabled, beside PlayerCar and the rig;
// when the chase play mode starts it switches those and the lane-change brain off and itself on.
// A sideways drag from where the finger touched steers: the car yaws and leans, the cockpit
// wheels turn, the main camera takes the car's rotation, and the car drives along its heading.
// Getting within OVERTAKE_OFFSET behind the suspect, passing it or touching it catches it; hitting
// other traffic stops the car dead and counts a collision. Main thread only.

#include "game/common/MinigameType.h"
#include "game/common/PlayerChoice.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/MathTypes.h"
#include "sdk/settings/HalvornGameSettings.h"

class Car;
class Player;
class PlayerCar;

class PlayerChaseCar : public engine::MonoBehaviour {
public:
    static constexpr float STOP_EPSILON = 0.1f;
    static constexpr float OUT_OF_BOUNDS_RESET = 10.0f;
    static constexpr float CAR_YAW_AMOUNT = 20.0f;
    static constexpr float YAW_DECAY = 3.0f;
    static constexpr float OVERTAKE_OFFSET = 5.0f;
    static constexpr float PURSUIT_SPEED_UP_AUDIO_WAIT = 10.0f;
    static constexpr int HEAD_START_HAPTIC_PULSES = 15;
    static constexpr float HEAD_START_HAPTIC_INTERVAL = 0.1f;

    // Template settings: where the car is put beside the caught suspect.
    void SetCaughtOffset(const engine::Vector3& offset) noexcept { m_caughtOffset = offset; }

    [[nodiscard]] float RotationAmount() const noexcept { return m_rotationAmount; }
    [[nodiscard]] float Yaw() const noexcept { return m_yaw; }
    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    [[nodiscard]] float TargetSpeed() const noexcept { return m_targetSpeed; }
    [[nodiscard]] bool IsBraking() const noexcept { return m_isBraking; }
    [[nodiscard]] bool HardTurn() const noexcept { return m_hardTurn; }
    [[nodiscard]] bool SuspectCaught() const noexcept { return m_suspectCaught; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void OnMinigameStarted(MinigameType type);
    void OnPlayerChoice(PlayerChoice choice);
    void OnMinigameLose();
    void ReadSettings();
    void EnablePatrolComponents(bool patrol);
    void StartChase();
    void SetBounds();
    void Steer(float step);
    void ResetWheel(float rate, float step);
    void ApplyHeading(float step);
    void OvertakingTest();
    void Catch();
    engine::Routine HeadStart();
    engine::Routine SpeedUpAudio();
    engine::Routine FinishCheck();

    engine::Vector3 m_caughtOffset{0.0f};
    bool m_isBraking = false;
    bool m_hardTurn = false;
    bool m_minigameStarted = false;
    bool m_suspectCaught = false;
    float m_rotationAmount = 0.0f;
    float m_yaw = 0.0f;
    float m_residualRotation = 0.0f;
    float m_speed = 0.0f;
    float m_targetSpeed = 2.0f;
    float m_minPos = 0.0f;
    float m_maxPos = 0.0f;
    bool m_mouseDown = false;
    engine::Ref<PlayerCar> m_playerCar;
    engine::Ref<Player> m_player;
    engine::Vector3 m_pressPos{0.0f};
    engine::Vector3 m_previousDiff{0.0f};
    ZRVorna::ChaseSettings m_chaseSettings;

    ZRCore::Subscription m_minigameStartedEvent;
    ZRCore::Subscription m_playerChoiceEvent;
    ZRCore::Subscription m_minigameLoseEvent;
    ZRCore::Subscription m_minigameWinEvent;
    ZRCore::Subscription m_settingsUpdatedEvent;
};
