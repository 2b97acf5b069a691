#pragma once
// A vehicle on the patrol road. A traffic car drives forward along the road at a speed that eases
// toward its target speed, slows behind a car within its safe distance and when it runs too far
// ahead of the player, changes lanes when its brain picks one and sways when its driver is drunk.
// The patrol reacts through it: slowed, followed, released, pulled over to the road edge, rammed,
// chased or sent to drive off. It is a pausable of the play mode current when it was made, and
// moves back with the world shift. The player's patrol car is a Car of its own kind.
//
// Index: construction and lifecycle (Awake, Start, Update, FixedUpdate, LateUpdate, OnDestroy);
// speed requests; lane moves; pull-over; hits; drive-off; the physics-step pipeline. Main thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/modes/IPausable.h"
#include "game/patrol/drivers/DriverData.h"
#include "kit/States/StateMachine.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/LayerMask.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace ZRGameplay {
class MeshOutlineBase;
}

class AnimatorHelper;
class CarBrain;
class CharacterController;
class DoorController;
class Driver;
class Minigame;
class MoneyTruck;
class NumberPlate;
class PrizeKey;

class Car : public engine::MonoBehaviour, public IPausable {
public:
    enum class State : std::int32_t { FORWARD, STOP, LET_GO, FOLLOW, DRIVE_OFF, MAX };
    enum class CarTypes : std::int32_t { TRUCK, SEDAN, SUV, POLICE, CARTWO, CARTHREE, CARELEVEN };

    static constexpr int STATE_MACHINE_INIT_STATE = -1;
    static constexpr float PULL_OVER_SIDE_ROAD_OFFSET = 3.0f;
    static constexpr float CHASE_CAR_WAIT_DISTANCE = 25.0f;
    static constexpr float DANGEROUS_MANEUVER_INTERVAL_MIN = 1.0f;
    static constexpr float DANGEROUS_MANEUVER_INTERVAL_MAX = 2.0f;
    static constexpr float STOPPING_TIME = 1.0f;
    // How far from its parking place a pulling-in car may be and count as parked.
    static constexpr float PARKED_TOLERANCE = 0.25f;
    static constexpr float WHEEL_ROT_SPEED = 50.0f;
    static constexpr float OUTLINE_VALUE = 2.3f;
    static constexpr const char* ANIM_CAR_HIT = "Car Hit";
    static constexpr const char* ANIM_CAR_HIT_REAR = "Car Hit Rear";
    static constexpr const char* ANIM_CARHIT_CHANGELANE = "CarHit-ChangeLane";
    static constexpr const char* ANIM_CARHIT_CHANGELANERIGHT = "CarHit-ChangeLaneRight";
    static constexpr const char* ANIM_CAR_FLIP = "Car_Flip";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_DRIVE = "";
    static constexpr float DISTANCE_DRIVEOFF = 20.0f;
    static constexpr float TIME_DRIVEOFF = 5.0f;
    static constexpr float FORCE_CHANGE_LANE_AFTER_X_SECONDS_IN_SAFE_ZONE = 3.0f;
    static constexpr float STOPPING_SPEED = 1.0f;

    Car();
    ~Car() override;

    // Template settings.
    void SetBody(engine::Rigidbody* body) noexcept;
    void SetBrain(CarBrain* brain) noexcept;
    void SetNumberPlate(NumberPlate* plate) noexcept;
    void SetDoorController(DoorController* doors) noexcept;
    void SetSafeDistance(float distance, engine::LayerMask sightLayer) noexcept;
    void SetWheels(std::vector<engine::Transform*> wheels);
    // The cockpit steering wheels, which the chase driving turns.
    void SetSteeringWheels(std::vector<engine::Transform*> wheels);
    void SetCarType(CarTypes type) noexcept { m_carType = type; }
    void SetCarHolder(engine::Transform* holder) noexcept;
    void SetMarkers(engine::GameObject* skidMark, engine::GameObject* target, engine::GameObject* moneyVFX,
                    engine::GameObject* chaseSpotlight, engine::GameObject* flipSpotlight) noexcept;
    void SetAnimations(std::string idle, std::string drive);
    // The effect spawned where the patrol car's ram meets this car.
    void SetRamHitVFX(engine::TemplateRef ramHitVFX) noexcept { m_ramHitVFX = std::move(ramHitVFX); }
    // The outline that highlights the car; the template builds it hidden.
    void SetOutline(ZRGameplay::MeshOutlineBase* outline) noexcept;
    // The driver's seat for the interrogation, the stand-in shown until the character sits there,
    // and whether the body is a tank (its seated character wears no seatbelt).
    void SetCharacterSeat(engine::Transform* spawnPoint, engine::GameObject* tempCharacter, bool isTank) noexcept;

    // Configuration by the spawner. Without a driver (the player car) only the lane and the
    // lateral target are set.
    void ConfigCar(std::shared_ptr<DriverData> driverData, int currentLane, bool hasKey);
    void ConfigCar(std::shared_ptr<DriverData> driverData);
    // A new driver in this car; the plate text and speed range stay.
    void OverrideCar(std::shared_ptr<DriverData> driverDataToUse);
    void SetDriver(std::shared_ptr<Driver> driver) noexcept;

    // Speeds.
    void SetSpeed(float speed) noexcept;
    void SetSpawnSpeed(float speed);
    void ChangeSpeed(float targetSpeed, bool force) noexcept;
    void SetNewSpeed(float newSpeed) noexcept { m_targetSpeed = newSpeed; }
    void SetAcceleration(float accel) noexcept { m_acceleration = accel; }
    [[nodiscard]] float GetCurrentSpeed() const noexcept { return m_speed; }
    [[nodiscard]] float GetTargetSpeed() const noexcept { return m_targetSpeed; }
    [[nodiscard]] int GetCurrentLane() const noexcept { return m_currentLane; }
    // Only in FORWARD, or before the first frame, and never for a chase car.
    void ForceSpeedToMatchPlayer(bool force, float speed);
    void ForceToDefaultSpeed() noexcept;
    void OrderCarToSlowDown() noexcept;
    void StopRandomSpeed(bool randomSpeed) noexcept { m_allowRandomSpeedChange = randomSpeed; }
    void ForceRandomSpeedChange();
    void ResetSpeedChangeTime();
    void OnGameStarted();

    // The patrol.
    void OrderCarToStop();
    void GoToLane(int lane) noexcept;
    // The nearer outer lane of a road of that many lanes; on a tie the left one when random, in
    // [0, 1), is below 0.5.
    [[nodiscard]] static int PullOverLane(int lanes, int lane, float random) noexcept;
    void ScanComplete();
    void TryToEscape(bool driveDangerously);
    void SetTargetCar(Car* target);
    void LettingTargetCarGo();
    void DriveOff();
    void LockMovement();
    void OpenWindow(std::function<void()> onComplete);
    // Seats the driver's character for the interrogation; null without a character or a seat.
    CharacterController* SetIdleAndSpawnCharacter();

    // The money truck and prize key on this car; each does nothing when the car has no such part.
    void KeyCollected();
    void SetMoneyTruckTimer(bool setState);
    void MoneyTruckEscape();

    // Hits: true when this hit crashed the car.
    bool HandleBeingHit(bool forceCrash, bool playSideCrashAnimation, bool ramming);
    // The ram-hit effect under the parent (none: at the scene's root), placed at the position.
    void SpawnHitVFX(const engine::Vector3& position, engine::Transform* parent);
    void HandleChaseSmash();

    // Presentation.
    void TurnOffSkidMarks();
    void MarkAsChase(bool value) noexcept { m_chaseCar = value; }
    void StopSwerving() noexcept { m_canSwerve = false; }
    void SetAsRobber(bool enabled);
    void EnableTarget(bool enabled);
    void SetChaseSpotlight(bool value);
    void SetFlipSpotlight(bool value);
    // The outline at OUTLINE_VALUE wide, or hidden at 0.
    void ToggleOutline(bool show);

    // Lane moves: one lane toward targetLane; the brain's choice of lane.
    void Move(int targetLane);
    void SetSteeringTarget(int lane);

    // Pausable.
    void Play() override { OnPlay(); }
    void Pause() override;

    [[nodiscard]] Driver* CarDriver() const noexcept { return m_carDriver.get(); }
    [[nodiscard]] NumberPlate* Plate() const noexcept { return m_numberPlate.Get(); }
    [[nodiscard]] CharacterController* Character() const noexcept { return m_character.Get(); }
    [[nodiscard]] int CurrentLane() const noexcept { return m_currentLane; }
    [[nodiscard]] CarTypes CarType() const noexcept { return m_carType; }
    [[nodiscard]] engine::Transform* CarHolder() const noexcept { return m_carHolder.Get(); }
    [[nodiscard]] engine::Collider* Collider() const noexcept { return m_collider.Get(); }
    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    [[nodiscard]] CarBrain* Brain() const noexcept { return m_carBrain.Get(); }
    [[nodiscard]] bool Crashed() const noexcept { return m_hasCrashed; }
    [[nodiscard]] bool chaseCar() const noexcept { return m_chaseCar; }
    [[nodiscard]] const std::shared_ptr<DriverData>& driverData() const noexcept { return m_driverData; }
    [[nodiscard]] bool hasPrizeKey() const noexcept { return m_hasPrizeKey; }
    [[nodiscard]] engine::Rigidbody* body() const noexcept { return m_rb.Get(); }
    [[nodiscard]] bool IsStopping() const noexcept { return m_state.IsState(State::STOP); }
    [[nodiscard]] bool IsMovingLanes() const noexcept { return m_isMovingLanes; }
    [[nodiscard]] float XTarget() const noexcept { return m_xTarget; }
    [[nodiscard]] int HitCount() const noexcept { return m_hitcount; }
    [[nodiscard]] const std::vector<engine::Ref<engine::Transform>>& SteeringWheels() const noexcept {
        return m_steeringWheels;
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // The engine stops the routines of a disabled behaviour (a play mode's scene set aside, the
    // chase's car taking over): the lane change they leave half done ends here.
    void OnDisable() override;
    void OnDestroy() override;
    // A ram hits on the patrol car's first contact while it rams this car: as it touches, or at
    // once when the ram starts while the two already touch (a touch that began while the patrol car
    // only followed would otherwise never count, and the patrol car would drive through).
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;

    [[nodiscard]] virtual float GetLaneOffset(bool extremeSide);
    // Ends the lane change whose routines were stopped: the changing-lanes mark comes off, and a
    // steer cut short settles in the lane nearer to where it had got. Counted in the lane it was
    // going to, a later steer into that lane would think itself there; left between two lanes, the
    // car would never line up behind another again.
    void EndLaneChangeCutShort();
    // A hit car stops where it is, but one hit halfway through a lane change, or turned across the
    // road (a drunk driver slowed behind another car faces his sideways sway), would stand across
    // two lanes, and nothing behind it could ever pass: that wreck skids on into the lane nearer to
    // it and comes to rest along the road.
    void SkidToRestInTheNearerLane();
    virtual void OnPlay();
    virtual void DriveOffWheelRot();
    virtual void RotateWheels(float speed);

    // The steps of the physics step, also run by the patrol car.
    void SafeDistanceCheck();
    void TryForceLaneChange();
    void CheckDistanceToPlayer();
    void MoveForward();
    void MoveToTargetLane();
    void TryChangeRandomSpeed();
    void ShouldSuspectWait();

    [[nodiscard]] bool IsDriver(DriverData::SpecialDrivers kind) const noexcept;

    engine::Ref<CarBrain> m_carBrain;
    engine::Ref<engine::Rigidbody> m_rb;
    engine::Ref<Car> m_targetCar;  // followed by the player car; cleared when let go
    float m_speed = 0.0f;
    float m_targetSpeed = 2.0f;
    float m_acceleration = 0.0f;
    bool m_isBraking = false;
    bool m_shouldMove = true;
    bool m_gameOverSent = false;
    bool m_allowRandomSpeedChange = true;
    bool m_isMovingLanes = false;
    // Set while the changing-lanes mark waits for a routine to clear it (the turn back, the patrol
    // car's delayed step), as opposed to the mark that holds a parked car.
    bool m_laneChangeUnderWay = false;
    int m_currentLane = 0;
    ZRGameplay::StateMachine m_state{State::MAX};

private:
    void TurnAnimation(bool left);
    void PullOverAnimation();
    void LetGoUpdate();
    [[nodiscard]] bool Parked() const;
    void PlayAnimation(const std::string& name, std::function<void()> onFinished = {});
    void OnTooMuchZ(float offset);
    void TouchedWhileRammed(engine::Collider* other);
    // The flight of a money truck: lane changes resume, speed requests are blocked.
    void EscapeAsMoneyTruck(float acceleration, float targetSpeed);
    [[nodiscard]] static float LanePos(int lane);
    [[nodiscard]] static int NearestLane(float x);
    [[nodiscard]] float RandomSpeed() const;
    engine::Routine Rotate(engine::Vector3 targetAngles, float duration, std::function<void()> onComplete);
    engine::Routine TurnBack();
    engine::Routine SteeringRoutine(float destination);
    engine::Routine Skid(float destination);
    engine::Routine DangerousManeuver();
    engine::Routine RobberTyreSound();

    std::vector<engine::Ref<engine::Transform>> m_wheels;
    std::vector<engine::Ref<engine::Transform>> m_steeringWheels;
    engine::Ref<NumberPlate> m_numberPlate;
    float m_safeDistance = 6.0f;
    engine::LayerMask m_sightLayer;
    CarTypes m_carType = CarTypes::SEDAN;
    engine::Ref<engine::Transform> m_carHolder;
    engine::Ref<DoorController> m_doorController;
    engine::Ref<engine::GameObject> m_skidMark;
    engine::Ref<engine::GameObject> m_target;
    engine::Ref<engine::GameObject> m_moneyVFX;
    engine::Ref<engine::GameObject> m_chaseSpotlight;
    engine::Ref<engine::GameObject> m_flipSpotlight;
    engine::TemplateRef m_ramHitVFX;
    engine::Ref<ZRGameplay::MeshOutlineBase> m_outline;
    std::string m_animIdle = ANIM_IDLE;
    std::string m_animDrive = ANIM_DRIVE;

    engine::Ref<Minigame> m_minigame;
    float m_normalisedSafeDistance = 1.0f;
    float m_normalisedDistanceInFrontOfPlayer = 1.0f;
    float m_spawnSpeed = 0.0f;
    std::shared_ptr<Driver> m_carDriver;
    float m_xTarget = 0.0f;
    // The steer under way: a newer lane change replaces it, or the two would write m_xTarget in
    // turn and the one ending last would leave the car in a lane other than the one it counts.
    engine::Coroutine m_steering;
    // From a steer's start until its tween ends or a lane step replaces it.
    bool m_steerUnderWay = false;
    float m_speedChangeTime = 0.0f;
    int m_targetLane = -1;
    bool m_isSpeedBeingForced = false;
    engine::Ref<engine::Collider> m_collider;
    float m_drivingTime = 0.0f;
    bool m_hasSetMovePosition = false;
    int m_hitcount = 0;
    bool m_hasCrashed = false;
    bool m_scanned = false;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    float m_wheelRot = 0.0f;
    float m_swerve = 0.0f;
    bool m_canSwerve = true;
    bool m_allowSpeedChange = true;
    bool m_chaseCar = false;
    bool m_dangerousManeuver = false;
    bool m_inSafeZone = false;
    float m_safeZoneTimer = 0.0f;
    float m_driveOffDelta = 0.0f;
    engine::Vector3 m_driveOffTarget{0.0f};
    engine::Vector3 m_driveOffOrigin{0.0f};
    std::shared_ptr<DriverData> m_driverData;
    bool m_hasPrizeKey = false;
    engine::Ref<engine::Transform> m_characterSpawnPoint;
    engine::Ref<engine::GameObject> m_tempCharacter;
    bool m_isTank = false;
    engine::Ref<CharacterController> m_character;
    engine::Ref<MoneyTruck> m_moneyTruck;
    engine::Ref<PrizeKey> m_prizeKey;

    ZRCore::Subscription m_tooMuchZ;
};
