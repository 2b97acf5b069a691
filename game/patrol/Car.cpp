/*
 * Drives a patrol car by easing its real motion towards targets that other calls set. Orders,
 * scans and chases write m_targetSpeed, m_xTarget or m_targetLane; each FixedUpdate measures the
 * road ahead and MoveForward then moves the body. Lane turns run as routines whose flags,
 * m_isMovingLanes, m_laneChangeUnderWay and m_steerUnderWay, must be cleared by hand when the
 * routines are cut short. A crash from outside a ram freezes the physics step through
 * m_shouldMove, and a skid routine brings the body to rest. Driving off bypasses the speeds and is
 * timed in LateUpdate.
 */
#include "game/patrol/Car.h"

#include <cmath>
#include <utility>

#include "game/audio/AudioPlayer.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/modes/Minigame.h"
#include "game/patrol/CarBrain.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/DoorController.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/MoneyTruck.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/PrizeKey.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/tools/ToolManager.h"
#include "game/tweens/AutoExtensionsCore.h"
#include "kit/Outlines/MeshOutlineBase.h"
#include "kit/Tweens/Tweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using engine::Vector3;
using ZRCore::Debugging::Debugger;
using Special = DriverData::SpecialDrivers;

const GameplaySettings& Settings() { return GameplaySettings::Instance(); }

// The markers are optional, so an unset one is passed over.
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* target = object.Get()) target->SetActive(visible);
}

[[nodiscard]] float SuspectChaseSpeed() {
    const auto settings = Zarrow::GetGameSettings();
    return settings ? settings->halvornGameSettings.chaseSettings.suspectChaseSpeed : 0.0f;
}

[[nodiscard]] Vector3 FlatForward(const engine::Rigidbody& body) {
    return engine::QuaternionMath::Rotate(body.rotation(), engine::VectorMath::Forward());
}

}  // namespace

Car::Car() = default;
Car::~Car() = default;

// --- Template settings ---------------------------------------------------------------------------

void Car::SetBody(engine::Rigidbody* body) noexcept { m_rb = body; }
void Car::SetBrain(CarBrain* brain) noexcept { m_carBrain = brain; }
void Car::SetNumberPlate(NumberPlate* plate) noexcept { m_numberPlate = plate; }
void Car::SetDoorController(DoorController* doors) noexcept { m_doorController = doors; }
void Car::SetCarHolder(engine::Transform* holder) noexcept { m_carHolder = holder; }

void Car::SetSafeDistance(float distance, engine::LayerMask sightLayer) noexcept {
    m_safeDistance = distance;
    m_sightLayer = sightLayer;
}

void Car::SetWheels(std::vector<engine::Transform*> wheels) {
    m_wheels.clear();
    for (engine::Transform* wheel : wheels) m_wheels.emplace_back(wheel);
}

void Car::SetSteeringWheels(std::vector<engine::Transform*> wheels) {
    m_steeringWheels.assign(wheels.begin(), wheels.end());
}

void Car::SetMarkers(engine::GameObject* skidMark, engine::GameObject* target, engine::GameObject* moneyVFX,
                     engine::GameObject* chaseSpotlight, engine::GameObject* flipSpotlight) noexcept {
    m_skidMark = skidMark;
    m_target = target;
    m_moneyVFX = moneyVFX;
    m_chaseSpotlight = chaseSpotlight;
    m_flipSpotlight = flipSpotlight;
}

void Car::SetOutline(ZRGameplay::MeshOutlineBase* outline) noexcept { m_outline = outline; }

void Car::SetAnimations(std::string idle, std::string drive) {
    m_animIdle = std::move(idle);
    m_animDrive = std::move(drive);
}

void Car::SetCharacterSeat(engine::Transform* spawnPoint, engine::GameObject* tempCharacter, bool isTank) noexcept {
    m_characterSpawnPoint = spawnPoint;
    m_tempCharacter = tempCharacter;
    m_isTank = isTank;
}

// --- Lifecycle -----------------------------------------------------------------------------------

void Car::Awake() {
    m_moneyTruck = GetComponent<MoneyTruck>();
    m_prizeKey = GetComponent<PrizeKey>();
    // The truck component decides when to escape, and this callback lets it start the car's own
    // escape.
    if (MoneyTruck* truck = m_moneyTruck.Get())
        truck->SetEscapeDrive([this](float acceleration, float targetSpeed) { EscapeAsMoneyTruck(acceleration, targetSpeed); });
    m_minigame = LevelManager::Exist() ? LevelManager::Instance()->GetCurrentMiniGame() : nullptr;
    // Only LET_GO has work of its own. The other states are marks that other methods test, such as
    // DRIVE_OFF in LateUpdate and FORWARD in ForceSpeedToMatchPlayer.
    m_state.RegisterState(State::FORWARD, {}, {}, {}, {});
    m_state.RegisterState(State::STOP, {}, {}, {}, {});
    m_state.RegisterState(State::LET_GO, {}, [this] { LetGoUpdate(); }, {}, {});
    m_state.RegisterState(State::FOLLOW, {}, {}, {}, {});
    m_state.RegisterState(State::DRIVE_OFF, {}, {}, {}, {});
    m_state.SetState(State::FORWARD);
    m_tooMuchZ = GameplayEvents::TooMuchZ().Subscribe([this](float offset) { OnTooMuchZ(offset); });
}

void Car::Start() {
    // The swerve band is as wide as its period: the same setting serves both.
    m_swerve = Settings().drunkDriverSwerveTime;
    m_collider = GetComponentInChildren<engine::Collider>();
    m_animatorHelper = GetComponentInChildren<AnimatorHelper>();
    if (Minigame* minigame = m_minigame.Get()) minigame->RegisterPausable(this);
    m_safeZoneTimer = FORCE_CHANGE_LANE_AFTER_X_SECONDS_IN_SAFE_ZONE;
    Show(m_target, false);
    m_acceleration = Settings().accelSpeed;
    if (!m_animDrive.empty()) PlayAnimation(m_animDrive);
}

void Car::Update() { m_state.Update(); }

// The order matters: SafeDistanceCheck sets m_inSafeZone for TryForceLaneChange, and both distance
// checks set the factors that MoveForward multiplies into this step's travel.
void Car::FixedUpdate() {
    // A car without a body (a bare stand-in of the player car) has nothing to move.
    if (!m_shouldMove || !m_rb) return;
    SafeDistanceCheck();
    TryForceLaneChange();
    CheckDistanceToPlayer();
    MoveForward();
    MoveToTargetLane();
    TryChangeRandomSpeed();
    ShouldSuspectWait();
}

// The position comes from elapsed time between two fixed points, with the share capped at 1. The
// state is not left here, so the body is held at the target afterwards.
void Car::LateUpdate() {
    engine::Rigidbody* body = m_rb.Get();
    if (!body || !m_state.IsState(State::DRIVE_OFF)) return;
    m_driveOffDelta += engine::Time::deltaTime();
    body->SetPosition(engine::VectorMath::Lerp(m_driveOffOrigin, m_driveOffTarget,
                                               std::min(m_driveOffDelta / TIME_DRIVEOFF, 1.0f)));
    DriveOffWheelRot();
    if (m_driveOffDelta > TIME_DRIVEOFF) body->SetPosition(m_driveOffTarget);
}

// Ends the lane change by hand, so that m_isMovingLanes cannot stay set with no routine left to
// clear it.
void Car::OnDisable() { EndLaneChangeCutShort(); }

void Car::OnDestroy() {
    m_tooMuchZ.Reset();
    if (Minigame* minigame = m_minigame.Get()) minigame->RemovePausable(this);
    StopAllCoroutines();
    // A chase car that goes before it was marked as scanned means that the chase was lost.
    if (m_chaseCar && !m_scanned) GameplayEvents::SendChaseFailedEvent();
}

// Moves the car back along the road only: z 1050 with an offset of 1000 becomes 50. Lane targets
// are x values and stay valid.
void Car::OnTooMuchZ(float offset) {
    if (engine::Rigidbody* body = m_rb.Get()) body->SetPosition(body->position() - Vector3(0.0f, 0.0f, offset));
}

// --- Configuration -------------------------------------------------------------------------------

void Car::ConfigCar(std::shared_ptr<DriverData> driverData, int currentLane, bool hasKey) {
    // Aiming at the x the body already has keeps a new car from drifting sideways.
    if (const engine::Rigidbody* body = m_rb.Get()) m_xTarget = body->position().x;
    m_currentLane = currentLane;
    ResetSpeedChangeTime();
    m_driverData = driverData;
    // A car may be set up without driver data; it then keeps its lane but gets neither driver nor
    // key.
    if (!driverData) return;
    ConfigCar(std::move(driverData));
    if (!hasKey) return;
    m_hasPrizeKey = true;
    if (PrizeKey* key = m_prizeKey.Get()) key->CarryPrizeKey();
}

void Car::ConfigCar(std::shared_ptr<DriverData> driverData) {
    if (!driverData) {
        Debugger::Error("A car can not be configured without a driver.");
        return;
    }
    SetDriver(std::make_shared<Driver>(std::move(driverData), this));
}

void Car::OverrideCar(std::shared_ptr<DriverData> driverDataToUse) {
    if (!m_carDriver || !driverDataToUse) {
        Debugger::Error("Only a car with a driver can take another driver.");
        return;
    }
    // The new driver is built from the current one, so a driver must exist. The data is copied
    // here because the next line moves it away.
    SetDriver(std::make_shared<Driver>(*m_carDriver, driverDataToUse));
    m_driverData = std::move(driverDataToUse);
}

// The plate and the truck get a raw pointer, and the old driver may be destroyed by the
// assignment, so both must be configured again at each change of driver.
void Car::SetDriver(std::shared_ptr<Driver> driver) noexcept {
    m_carDriver = std::move(driver);
    if (NumberPlate* plate = m_numberPlate.Get()) plate->Config(m_carDriver.get());
    if (MoneyTruck* truck = m_moneyTruck.Get()) truck->Config(m_carDriver.get());
}

// A car without a driver is of no special kind.
bool Car::IsDriver(Special kind) const noexcept { return m_carDriver && m_carDriver->specialDriver() == kind; }

// Needs a driver; callers check for one first.
float Car::RandomSpeed() const {
    const engine::Vector2 range = m_carDriver->minMaxSpeed();
    return ZRCore::Random::Range(range.x, range.y);
}

// --- Speeds --------------------------------------------------------------------------------------

void Car::SetSpeed(float speed) noexcept {
    // Setting both values makes the change immediate, whereas changing the target alone lets
    // MoveForward ease towards it.
    m_speed = speed;
    m_targetSpeed = speed;
}

// The spawn speed is only stored for OnGameStarted; until then the car keeps the player's default
// speed.
void Car::SetSpawnSpeed(float speed) {
    m_spawnSpeed = speed;
    ForceSpeedToMatchPlayer(true, Settings().defaultPlayerSpeed);
}

void Car::ChangeSpeed(float targetSpeed, bool force) noexcept {
    if (force || m_allowSpeedChange) m_targetSpeed = targetSpeed;
}

// Forcing holds the brain, refuses speed changes and turns off both distance checks, so the car
// keeps exactly the given speed. Releasing ignores the speed argument. Chase cars and cars in
// other states are left alone; the machine's initial state is accepted so that the call also works
// before Awake has set FORWARD.
void Car::ForceSpeedToMatchPlayer(bool force, float speed) {
    const int state = m_state.GetState();
    if (m_chaseCar || (state != static_cast<int>(State::FORWARD) && state != STATE_MACHINE_INIT_STATE)) return;
    CarBrain* brain = m_carBrain.Get();
    if (brain) brain->AllowMovement(!force);
    m_isSpeedBeingForced = force;
    m_allowSpeedChange = !force;
    m_allowRandomSpeedChange = !force;
    if (force) {
        SetSpeed(speed);
        return;
    }
    // The random-speed countdown stands still at 0 until the next ResetSpeedChangeTime.
    m_speedChangeTime = 0.0f;
}

void Car::ForceToDefaultSpeed() noexcept { SetSpeed(Settings().defaultPlayerSpeed); }

// Unlike a forced speed, this leaves m_isSpeedBeingForced as it is, so the car can still slow for
// traffic ahead.
void Car::OrderCarToSlowDown() noexcept {
    m_allowSpeedChange = false;
    m_allowRandomSpeedChange = false;
    if (CarBrain* brain = m_carBrain.Get()) brain->AllowMovement(false);
    ForceToDefaultSpeed();
}

void Car::ResetSpeedChangeTime() {
    m_speedChangeTime = ZRCore::Random::Range(Settings().minSpeedChangeTime, Settings().maxSpeedChangeTime);
}

// A countdown at 0 or below counts as switched off, not as due; it has to be reset to run again.
void Car::TryChangeRandomSpeed() {
    if (!IsDriver(Special::DRUNK) || !m_allowRandomSpeedChange || m_speedChangeTime <= 0.0f) return;
    m_speedChangeTime -= engine::Time::deltaTime();
    if (m_speedChangeTime <= 0.0f) ForceRandomSpeedChange();
}

void Car::ForceRandomSpeedChange() {
    if (!m_carDriver) return;
    const float candidate = RandomSpeed();
    const CarBrain* brain = m_carBrain.Get();
    const bool ahead = brain && brain->IsClear(CarBrain::Direction::FORWARD, -1.0f);
    const bool behind = brain && brain->IsClear(CarBrain::Direction::BACK, -1.0f);
    const bool faster = candidate > m_targetSpeed && !ahead;
    const bool slower = candidate < m_targetSpeed && !behind;
    if ((faster || slower) && m_allowSpeedChange) m_targetSpeed = candidate;
    // Restarted even if the candidate was refused, so another speed is drawn after the next
    // interval.
    ResetSpeedChangeTime();
}

void Car::OnGameStarted() {
    ForceSpeedToMatchPlayer(false, m_spawnSpeed);
    // Needed after the release, which does not apply the speed it is given.
    SetSpeed(m_spawnSpeed);
    if (IsDriver(Special::ROBBER)) StartCoroutine(RobberTyreSound());
}

engine::Routine Car::RobberTyreSound() {
    co_await engine::WaitForSeconds{Settings().bankRobberTyreAudioWait};
    AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_BANK_ROBBER_CAR);
}

void Car::Pause() {
    SetSpeed(0.0f);
    m_allowSpeedChange = false;
}

// Resuming draws a new random speed rather than restoring the one before the pause. A chase car
// still refuses unforced changes.
void Car::OnPlay() {
    m_allowSpeedChange = !m_chaseCar;
    if (m_carDriver) SetSpeed(RandomSpeed());
    m_gameOverSent = false;
}

// --- The patrol ----------------------------------------------------------------------------------

void Car::ScanComplete() {
    m_scanned = true;
    const bool pursuit = ToolManager::HasToolUnlocked(ToolManager::PURSUIT);
    // A runner flees only with the pursuit tool unlocked; robbers and money trucks flee
    // regardless.
    const bool flees =
        (IsDriver(Special::RUNNER) && pursuit) || IsDriver(Special::ROBBER) || IsDriver(Special::MONEY_TRUCK);
    if (flees) {
        m_acceleration = Settings().suspectChaseAccel;
        // Written directly, since TryToEscape shuts out unforced ChangeSpeed calls. A suspect
        // chase speed of 30 gives a target of 60.
        m_targetSpeed = 2.0f * SuspectChaseSpeed();
        TryToEscape(true);
        return;
    }
    m_state.SetState(State::LET_GO);
    m_targetSpeed = 0.0f;
    // Released, the car pulls in at the nearer edge of the road as it brakes, the way a pulled-over
    // car parks, so that the patrol car always leaves it behind: halted in a lane, across two lanes
    // mid-way through a lane change or a sway, or beside another released car, it would block a
    // two-lane road for good.
    m_canSwerve = false;
    GoToLane(PullOverLane(RoadManager::Instance()->NumberOfLanes(), m_currentLane, ZRCore::Random::value()));
    if (!m_animDrive.empty()) PlayAnimation(m_animDrive);
}

void Car::LetGoUpdate() {
    // Only once parked: the braking car may still be steering to the edge.
    if (m_speed >= STOPPING_SPEED || m_gameOverSent || !Parked()) return;
    // Ends the physics step for good measure once the car is at rest, so nothing steers it off the
    // edge again.
    m_shouldMove = false;
    m_state.SetState(State::STOP);
}

// A negative m_targetLane alone also fits a car never told to pull in; m_hasSetMovePosition tells
// the two apart. The x check waits until the body has really arrived.
bool Car::Parked() const {
    const engine::Rigidbody* body = m_rb.Get();
    return m_targetLane < 0 && m_hasSetMovePosition && body &&
           std::abs(body->position().x - m_xTarget) <= PARKED_TOLERANCE;
}

void Car::TryToEscape(bool driveDangerously) {
    // An escaping car gives up pulling in: a chase starts on a car the let-go has just released.
    m_targetLane = -1;
    if (CarBrain* brain = m_carBrain.Get()) brain->AllowMovement(true);
    // From here the speed changes only through a forced call or a direct write to m_targetSpeed.
    m_allowSpeedChange = false;
    m_allowRandomSpeedChange = false;
    m_dangerousManeuver = driveDangerously;
    if (NumberPlate* plate = m_numberPlate.Get()) plate->SetAsScanned();
}

void Car::SetTargetCar(Car* target) {
    // In FOLLOW the car also ignores ForceSpeedToMatchPlayer, which acts only on FORWARD or the
    // initial state.
    m_state.SetState(State::FOLLOW);
    if (CarBrain* brain = m_carBrain.Get()) brain->AllowMovement(false);
    m_targetCar = target;
}

void Car::LettingTargetCarGo() {
    m_state.SetState(State::FORWARD);
    m_targetCar = nullptr;
    if (CarBrain* brain = m_carBrain.Get()) brain->AllowMovement(true);
    m_allowSpeedChange = true;
    m_allowRandomSpeedChange = false;
    m_targetSpeed = Settings().defaultPlayerSpeed;
}

void Car::DriveOff() {
    const engine::Rigidbody* body = m_rb.Get();
    if (!body) return;
    // Start and end are fixed now, along the current heading; later turns of the body do not bend
    // the path.
    m_driveOffOrigin = body->position();
    m_driveOffTarget = m_driveOffOrigin + DISTANCE_DRIVEOFF * FlatForward(*body);
    m_driveOffDelta = 0.0f;
    m_state.SetState(State::DRIVE_OFF);
}

void Car::LockMovement() {
    PlayAnimation(ANIM_IDLE);
    m_shouldMove = false;
}

// Without doors the callback runs at once, so a caller waiting for the window still goes on.
void Car::OpenWindow(std::function<void()> onComplete) {
    if (DoorController* doors = m_doorController.Get()) {
        doors->OpenWindow(std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

CharacterController* Car::SetIdleAndSpawnCharacter() {
    engine::Transform* seat = m_characterSpawnPoint.Get();
    const engine::TemplateRef character = m_carDriver ? m_carDriver->Character() : nullptr;
    if (!seat || !character) {
        Debugger::Error("A car without a driver character or a seat has no one to seat.");
        return nullptr;
    }
    auto* controller = engine::Object::Instantiate<CharacterController>(character, seat);
    if (!controller) {
        Debugger::Error("The driver's character template has no character controller.");
        return nullptr;
    }
    // The world pose is set explicitly, so the template's own offset cannot shift the character
    // off the seat.
    controller->transform()->SetPositionAndRotation(seat->position(), seat->rotation());
    PlayAnimation(m_animIdle);
    Show(m_tempCharacter, false);
    m_character = controller;
    if (m_isTank) controller->DisableSeatbelt();
    return controller;
}

// --- Money truck and prize key -------------------------------------------------------------------

void Car::KeyCollected() {
    if (PrizeKey* key = m_prizeKey.Get()) key->KeyCollected();
}

void Car::SetMoneyTruckTimer(bool setState) {
    if (MoneyTruck* truck = m_moneyTruck.Get()) truck->SetMoneyTruckTimer(setState);
}

void Car::MoneyTruckEscape() {
    if (MoneyTruck* truck = m_moneyTruck.Get()) truck->MoneyTruckEscape();
}

void Car::EscapeAsMoneyTruck(float acceleration, float targetSpeed) {
    m_acceleration = acceleration;
    // False leaves out the random lane changes that a fleeing suspect makes.
    TryToEscape(false);
    m_targetSpeed = targetSpeed;
}

// --- Pull-over -----------------------------------------------------------------------------------

void Car::GoToLane(int lane) noexcept {
    m_targetLane = lane;
    // Cleared so that Parked() cannot answer from an earlier pull-over.
    m_hasSetMovePosition = false;
}

// Picks the nearer edge and uses random only for a tie. With 4 lanes, lane 1 is 1 from the left
// and 2 from the right and gives 0. With 3 lanes, lane 1 ties: 0.3 gives 0 and 0.7 gives 2.
int Car::PullOverLane(int lanes, int lane, float random) noexcept {
    const int lastLane = lanes - 1;
    const int toLeft = std::abs(lane);
    const int toRight = std::abs(lastLane - lane);
    if (toLeft != toRight) return toLeft < toRight ? 0 : lastLane;
    return random < 0.5f ? 0 : lastLane;
}

void Car::OrderCarToStop() {
    m_isBraking = true;
    m_allowSpeedChange = false;
    m_allowRandomSpeedChange = false;
    m_dangerousManeuver = false;
    if (CarBrain* brain = m_carBrain.Get()) brain->AllowMovement(false);
    // The road's lane count is the level's: its chunk set was chosen by it.
    const int lastLane = RoadManager::Instance()->NumberOfLanes() - 1;
    // In an inner lane the target speed falls gradually over STOPPING_TIME. In an edge lane it
    // drops to 0 at once, and MoveForward still eases the real speed down at the braking rate.
    if (m_currentLane != 0 && m_currentLane != lastLane) {
        const engine::Ref<Car> self(this);
        AutoExtensionsCore::AutoLerpTo(m_targetSpeed, 0.0f, STOPPING_TIME, [self](float speed) {
            // The tween runs on the shared runner, which outlives a car removed meanwhile.
            if (Car* car = self.Get()) car->SetNewSpeed(speed);
        });
    } else {
        m_targetSpeed = 0.0f;
    }
    // Pending lane tweens, turns and dangerous manoeuvres stop, and with them the lane change under
    // way, which would otherwise never end and hold off every later one.
    StopAllCoroutines();
    EndLaneChangeCutShort();
}

void Car::EndLaneChangeCutShort() {
    // The flag is cleared only if a lane change set it. A parked car also has m_isMovingLanes set,
    // without m_laneChangeUnderWay, and must keep it.
    if (std::exchange(m_laneChangeUnderWay, false)) m_isMovingLanes = false;
    // Without the road (its scene going) there are no lanes to settle in.
    if (!std::exchange(m_steerUnderWay, false) || !RoadManager::Exist()) return;
    // SetSteeringTarget has already stored the destination lane, though the car may not have got
    // there, so the lane is worked out again from where the steering stopped.
    m_currentLane = NearestLane(m_xTarget);
    m_xTarget = LanePos(m_currentLane) + GetLaneOffset(false);
}

// Crosses one lane per turn and waits for m_isMovingLanes to clear in between. From lane 2 to lane
// 0 it makes two turns, and the pass after them finds the lanes equal and parks the car.
void Car::MoveToTargetLane() {
    if (m_targetLane < 0 || m_isMovingLanes) return;
    if (m_currentLane == m_targetLane) {
        // Only a car that was in the edge lane from the start gets here without a target; Move
        // never ran for it, so the turn and the side offset are applied now.
        if (!m_hasSetMovePosition) {
            PullOverAnimation();
            m_xTarget += GetLaneOffset(true);
            m_hasSetMovePosition = true;
        }
        // Parked at the edge: no swerve and no more lane work.
        m_targetLane = -1;
        m_isMovingLanes = true;
        m_targetSpeed = 0.0f;
        return;
    }
    Move(m_targetLane);
    m_hasSetMovePosition = true;
    // Replaces the target that Move has just set, so the car heads for the edge rather than for
    // the centre of the next lane.
    m_xTarget = LanePos(m_targetLane) + GetLaneOffset(true);
}

// No turn back follows, so the car stays angled towards the roadside: with an angle of 10, -10 in
// lane 0 and 10 elsewhere.
void Car::PullOverAnimation() {
    const float angle = Settings().rotLaneChangeAngle;
    StartCoroutine(Rotate(Vector3(0.0f, m_currentLane == 0 ? -angle : angle, 0.0f), Settings().rotLaneChangeTime, {}));
}

// --- Lane moves ----------------------------------------------------------------------------------

float Car::LanePos(int lane) { return RoadManager::Instance()->GetLanePos(lane); }

// The strict comparison gives a point midway between two lanes to the lower-numbered one.
int Car::NearestLane(float x) {
    const int lanes = RoadManager::Instance()->NumberOfLanes();
    int nearest = 0;
    for (int lane = 1; lane < lanes; ++lane)
        if (std::abs(LanePos(lane) - x) < std::abs(LanePos(nearest) - x)) nearest = lane;
    return nearest;
}

float Car::GetLaneOffset(bool extremeSide) {
    if (!extremeSide) {
        const engine::Vector2 range = Settings().laneChangeOffsetMinMax;
        return ZRCore::Random::Range(range.x, range.y);
    }
    if (IsDriver(Special::DRUNK)) return 0.0f;
    // The side follows m_currentLane, which is why MoveToTargetLane lets Move update the lane
    // before asking for the offset.
    return m_currentLane == 0 ? -PULL_OVER_SIDE_ROAD_OFFSET : PULL_OVER_SIDE_ROAD_OFFSET;
}

// Goes at most one lane towards the target and sets m_xTarget at once, leaving the easing to
// MoveForward. If the lane is already right, only a fresh random offset is taken, without a turn.
void Car::Move(int targetLane) {
    if (targetLane == -1) return;
    // A steering routine still running would go on overwriting m_xTarget. Exchanging the handle
    // also empties it, so the same routine is not stopped twice.
    StopCoroutine(std::exchange(m_steering, {}));
    m_steerUnderWay = false;
    if (m_currentLane < targetLane) {
        ++m_currentLane;
        m_xTarget = LanePos(m_currentLane) + GetLaneOffset(false);
        TurnAnimation(false);
    } else if (m_currentLane > targetLane) {
        --m_currentLane;
        m_xTarget = LanePos(m_currentLane) - GetLaneOffset(false);
        TurnAnimation(true);
    } else {
        m_xTarget = LanePos(m_currentLane) + GetLaneOffset(false);
    }
}

// Slides m_xTarget over time instead of setting it at once as Move does. The speed countdown
// restarts even when the lane stays the same.
void Car::SetSteeringTarget(int lane) {
    ResetSpeedChangeTime();
    if (lane == m_currentLane) return;
    StopCoroutine(std::exchange(m_steering, {}));
    m_steerUnderWay = true;
    m_steering = StartCoroutine(SteeringRoutine(LanePos(lane) + GetLaneOffset(false)));
    // The direction is worked out from the old lane, so this has to come before m_currentLane is
    // overwritten.
    TurnAnimation(lane < m_currentLane);
    m_currentLane = lane;
}

// The slide starts from the m_xTarget found after the delay. The flag is cleared only if the
// routine runs to its end; whoever stops it must clear the flag.
engine::Routine Car::SteeringRoutine(float destination) {
    co_await engine::WaitForSeconds{Settings().laneChangeMovementDelay};
    co_await ZRGameplay::CoroutineUtils::LerpFloat(
        m_xTarget, destination, Settings().laneChangeMovementDuration, [this](float x) { m_xTarget = x; }, {},
        ZRGameplay::ZREase::Type::IN_OUT_SINE);
    m_steerUnderWay = false;
}

void Car::TurnAnimation(bool left) {
    // This flag holds off further lane work and the drunk sway, while m_laneChangeUnderWay records
    // that a turn, not parking, set it.
    m_isMovingLanes = true;
    m_laneChangeUnderWay = true;
    float angle = Settings().rotLaneChangeAngle;
    if (const auto* player = dynamic_cast<const PlayerCar*>(this); player && player->acceleratorPressed())
        angle *= Settings().acceleratingLaneChangeRotationMultiplier;
    StartCoroutine(Rotate(Vector3(0.0f, left ? -angle : angle, 0.0f), Settings().rotLaneChangeTime, {}));
    // Started together with the turn, so the delay before turning back counts from the turn's
    // start, not from its end.
    StartCoroutine(TurnBack());
}

engine::Routine Car::TurnBack() {
    co_await engine::WaitForSeconds{Settings().laneChangeEndRotationDelay};
    co_await Rotate(Vector3(0.0f), Settings().rotLaneChangeTime, [this] {
        m_isMovingLanes = false;
        m_laneChangeUnderWay = false;
    });
}

// The angles are absolute, so zero means straight along the road, whatever the heading at the
// start. Without a body it ends without calling back.
engine::Routine Car::Rotate(Vector3 targetAngles, float duration, std::function<void()> onComplete) {
    engine::Rigidbody* body = m_rb.Get();
    if (!body) co_return;
    const engine::Quaternion start = body->rotation();
    const engine::Quaternion end = engine::QuaternionMath::Euler(targetAngles);
    float t = 0.0f;
    // A duration of 0 or less skips the loop and snaps to the end rotation. The last step also
    // sets it exactly, so no rounding is left over.
    while (duration > 0.0f) {
        t += engine::Time::deltaTime();
        if (t >= duration) break;
        body->SetRotation(engine::QuaternionMath::Lerp(start, end, ZRGameplay::ZREase::EaseInOutSine(t / duration)));
        co_await engine::NextFrame{};
    }
    body->SetRotation(end);
    if (onComplete) onComplete();
}

// --- Hits ----------------------------------------------------------------------------------------

bool Car::HandleBeingHit(bool forceCrash, bool playSideCrashAnimation, bool ramming) {
    // A hit outside a ram halts the physics step even for a crashed or chase car, as this comes
    // before the early return.
    if (!ramming) m_shouldMove = false;
    m_canSwerve = false;
    m_swerve = 0.0f;
    if (m_hasCrashed || m_chaseCar) return false;
    ++m_hitcount;
    const int ramsNeeded = m_carDriver ? m_carDriver->ramsNeeded() : 0;
    // With 3 rams needed, hits 1 and 2 only shake the car and return false, and the third crashes
    // it. With 0 or 1 the first hit is enough. True is returned only for the hit that causes the
    // crash.
    if (m_hitcount < ramsNeeded && !forceCrash) {
        PlayAnimation(ANIM_CAR_HIT);
        return false;
    }
    Show(m_skidMark, true);
    m_hasCrashed = true;
    // A rammed car goes on driving, so MoveForward still brings it to its lane; otherwise the skid
    // has to do that.
    if (!ramming) SkidToRestInTheNearerLane();
    const char* crash = ANIM_CAR_HIT_REAR;
    if (playSideCrashAnimation)
        crash = ZRCore::Random::Range(0, 2) == 0 ? ANIM_CARHIT_CHANGELANE : ANIM_CARHIT_CHANGELANERIGHT;
    // The car keeps its target speed until the crash animation ends, or loses it at once if it has
    // no animator.
    PlayAnimation(crash, [this] {
        m_targetSpeed = 0.0f;
        m_allowSpeedChange = false;
    });
    return true;
}

void Car::SkidToRestInTheNearerLane() {
    const engine::Rigidbody* body = m_rb.Get();
    // A car pulling in at the edge stays where it is, on its way off the road.
    if (!body || !RoadManager::Exist() || m_hasSetMovePosition) return;
    constexpr float STRAIGHT_TOLERANCE_DEGREES = 0.5f;
    const bool turned =
        engine::QuaternionMath::Angle(body->rotation(), engine::QuaternionMath::Identity()) > STRAIGHT_TOLERANCE_DEGREES;
    // A car that stands straight with no lane change under way already rests in its lane and stays
    // put.
    if (!turned && !m_steerUnderWay && !m_laneChangeUnderWay) return;
    StopCoroutine(std::exchange(m_steering, {}));
    m_steerUnderWay = false;
    m_currentLane = NearestLane(body->position().x);
    m_xTarget = LanePos(m_currentLane);
    // Kept in m_steering so that a later Move or SetSteeringTarget stops the skid before steering.
    m_steering = StartCoroutine(Skid(m_xTarget));
}

// Eases x to the lane and the heading to straight with the same share: from x 1 to x 3, a share of
// 0.5 gives x 2. A duration of 0 finishes in the first pass.
engine::Routine Car::Skid(float destination) {
    const engine::Rigidbody* start = m_rb.Get();
    if (!start) co_return;
    const float startX = start->position().x;
    const engine::Quaternion startRotation = start->rotation();
    const float duration = Settings().laneChangeMovementDuration;
    // The car no longer drives, so nothing else moves its body; a lane change's turn-back may still
    // run beside this, and it too ends straight along the road.
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        engine::Rigidbody* body = m_rb.Get();
        if (!body) co_return;
        const float share = t < duration ? ZRGameplay::ZREase::EaseOutSine(t / duration) : 1.0f;
        // Read afresh each frame and changed only in x, so a shift of the road in z during the
        // skid is kept.
        engine::Vector3 position = body->position();
        position.x = startX + (destination - startX) * share;
        body->SetPosition(position);
        body->SetRotation(engine::QuaternionMath::Slerp(startRotation, engine::QuaternionMath::Identity(), share));
        if (t >= duration) co_return;
        co_await engine::NextFrame{};
    }
}

void Car::HandleChaseSmash() {
    if (m_hasCrashed) return;
    Show(m_target, false);
    Show(m_skidMark, true);
    m_hasCrashed = true;
    // The target drops at once, unlike in HandleBeingHit, but the physics step goes on and eases
    // the car to a halt.
    m_targetSpeed = 0.0f;
    Show(m_chaseSpotlight, false);
    PlayAnimation(ANIM_CAR_FLIP, [this] {
        m_allowSpeedChange = false;
        Show(m_flipSpotlight, true);
    });
}

void Car::OnTriggerEnter(engine::Collider* other) { TouchedWhileRammed(other); }

// Handled like the first touch, so that a ram begun while the cars already touch still counts.
void Car::OnTriggerStay(engine::Collider* other) { TouchedWhileRammed(other); }

void Car::TouchedWhileRammed(engine::Collider* other) {
    auto* player = other ? other->gameObject()->GetComponent<PlayerCar>() : nullptr;
    // Only the car the player is ramming reacts; contact with other traffic or outside a ram is
    // ignored.
    if (!player || !player->RamUnderway() || player->TargetCar() != this) return;
    const engine::Vector3 bodyPosition = m_rb ? m_rb->position() : transform()->position();
    SpawnHitVFX(other->ClosestPoint(bodyPosition), nullptr);
    // Passing ramming as true leaves the car moving, and the result tells the player's car whether
    // this hit was the crash.
    const bool crashed = HandleBeingHit(false, false, true);
    if (crashed) AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_CAR_COLLISION);
    player->CompleteRam(true, crashed);
}

void Car::SpawnHitVFX(const engine::Vector3& position, engine::Transform* parent) {
    if (!m_ramHitVFX) return;
    engine::GameObject* effect = engine::Object::Instantiate(m_ramHitVFX, parent);
    // Set in world space after creation, so a parent's position does not shift the effect.
    effect->transform()->SetPosition(position);
}

// Without an animator the callback runs at once, because callers put needed steps in it, such as
// the stop after a crash.
void Car::PlayAnimation(const std::string& name, std::function<void()> onFinished) {
    if (AnimatorHelper* animator = m_animatorHelper.Get()) {
        animator->Play(name, std::move(onFinished));
        return;
    }
    if (onFinished) onFinished();
}

// --- Presentation --------------------------------------------------------------------------------

void Car::TurnOffSkidMarks() { Show(m_skidMark, false); }
void Car::SetAsRobber(bool enabled) { Show(m_moneyVFX, enabled); }
void Car::EnableTarget(bool enabled) { Show(m_target, enabled); }
void Car::SetChaseSpotlight(bool value) { Show(m_chaseSpotlight, value); }
void Car::SetFlipSpotlight(bool value) { Show(m_flipSpotlight, value); }

void Car::ToggleOutline(bool show) {
    if (ZRGameplay::MeshOutlineBase* outline = m_outline.Get()) outline->SetOutlineWidth(show ? OUTLINE_VALUE : 0.0f);
}

void Car::DriveOffWheelRot() {
    if (m_wheels.empty() || !m_wheels.front()) return;
    // The front wheel's angles serve as the model for all, which keeps the wheels turning in step.
    Vector3 angles = m_wheels.front()->localEulerAngles();
    angles.x += WHEEL_ROT_SPEED;
    for (const auto& wheel : m_wheels)
        if (wheel) wheel->SetLocalEulerAngles(angles);
}

void Car::RotateWheels(float /*speed*/) {
    // Wrapped so that the angle stays small however long the car drives: 350 plus 20 becomes 10.
    m_wheelRot = std::fmod(m_wheelRot + engine::Time::deltaTime() * Settings().wheelRotationSpeed, 360.0f);
    if (m_wheels.empty()) return;  // a traffic car has none: no turn to work out at every step
    const engine::Quaternion rotation = engine::QuaternionMath::Euler(m_wheelRot, 0.0f, 0.0f);
    for (const auto& wheel : m_wheels)
        if (wheel) wheel->SetLocalRotation(rotation);
}

// --- The physics step ----------------------------------------------------------------------------

void Car::SafeDistanceCheck() {
    // Reset first, so each early return below means a clear road and full travel.
    m_inSafeZone = false;
    m_normalisedSafeDistance = 1.0f;
    const engine::Rigidbody* body = m_rb.Get();
    if (m_isSpeedBeingForced || !body) return;
    engine::RaycastHit hit;
    const Vector3 origin = body->position() + 0.5f * engine::VectorMath::Up();
    if (!engine::Physics::Raycast(origin, FlatForward(*body), hit, m_safeDistance, m_sightLayer)) return;
    m_inSafeZone = true;
    // An obstacle 4 units away with a safe distance of 10 gives 0.4, and the car covers 40% of its
    // normal travel.
    m_normalisedSafeDistance = hit.distance / m_safeDistance;
}

// The countdown pauses outside the safe zone and is not reset there, so separate spells behind
// other cars add up.
void Car::TryForceLaneChange() {
    if (!m_inSafeZone) return;
    m_safeZoneTimer -= engine::Time::deltaTime();
    if (m_safeZoneTimer > 0.0f) return;
    m_safeZoneTimer = FORCE_CHANGE_LANE_AFTER_X_SECONDS_IN_SAFE_ZONE;
    if (CarBrain* brain = m_carBrain.Get()) brain->ForceLaneChange();
}

void Car::CheckDistanceToPlayer() {
    m_normalisedDistanceInFrontOfPlayer = 1.0f;
    const PlayerCar* player = CarManager::GetCurrentPlayerCar();
    const engine::Rigidbody* body = m_rb.Get();
    if (!player || !body || m_isSpeedBeingForced) return;
    const float lead = body->position().z - player->transform()->position().z;
    const float maxAhead = Settings().maxDistanceAhead;
    // Only cars too far ahead are held back: with a limit of 50 and a lead of 100, the curve is
    // read at 0.5.
    if (lead > maxAhead) m_normalisedDistanceInFrontOfPlayer = Settings().maxDistanceAheadPowerCurve.Evaluate(maxAhead / lead);
}

void Car::MoveForward() {
    engine::Rigidbody* body = m_rb.Get();
    if (!body) return;
    const float step = engine::Time::deltaTime();
    const float rate = m_isBraking ? Settings().decelSpeed : m_acceleration;
    // Closes a share of the gap each step: at rate 2 and a step of 0.02, a gap of 10 shrinks by
    // 0.4. The clamp at 1 prevents overshooting on a long step.
    m_speed += (m_targetSpeed - m_speed) * engine::Mathf::Clamp(rate * step, 0.0f, 1.0f);
    // The factors scale the distance covered and leave m_speed alone, so the car returns to its
    // pace as soon as the road clears. A chase car ignores them.
    const float factors = m_chaseCar ? 1.0f : m_normalisedSafeDistance * m_normalisedDistanceInFrontOfPlayer;
    const float travel = m_speed * factors * step;
    m_drivingTime += step;

    float lateralTarget = m_xTarget;
    if (!m_isMovingLanes && m_carDriver) {
        if (travel > 0.0f && IsDriver(Special::DRUNK) && m_canSwerve) {
            // A triangle wave smoothed by easing. With a period of 4, b = 0 gives minus half of
            // m_swerve, b = 1 gives 0, b = 2 plus half, and b = 3 is back at 0.
            const float period = Settings().drunkDriverSwerveTime;
            const float half = period / 2.0f;
            const float b = std::fmod(m_drivingTime, period);
            const float p = b < half ? b / half : (period - b) / half;
            lateralTarget = m_xTarget + (ZRGameplay::ZREase::EaseInOutSine(p) - 0.5f) * m_swerve;
        }
        if (m_dangerousManeuver && !m_hasCrashed) StartCoroutine(DangerousManeuver());
    }

    const Vector3 position = body->position();
    const float lateral = engine::Mathf::Clamp(step * Settings().laneChangeSpeed, 0.0f, 1.0f);
    const Vector3 next(position.x + (lateralTarget - position.x) * lateral, position.y, position.z + travel);
    // The car faces its direction of travel. During a lane change the turn routines own the
    // rotation, and an unmoved car has no direction to look along.
    if (IsDriver(Special::DRUNK) && !m_isMovingLanes && next != position)
        body->SetRotation(engine::QuaternionMath::LookRotation(next - position));
    body->SetPosition(next);
    RotateWheels(m_speed);
}

// Clears its own flag before waiting, so MoveForward starts only one at a time, and sets it again
// to allow the next. Stopping the routines mid-wait leaves the flag false and ends the chain.
engine::Routine Car::DangerousManeuver() {
    m_dangerousManeuver = false;
    co_await engine::WaitForSeconds{
        ZRCore::Random::Range(DANGEROUS_MANEUVER_INTERVAL_MIN, DANGEROUS_MANEUVER_INTERVAL_MAX)};
    if (CarBrain* brain = m_carBrain.Get()) brain->ForceLaneChange();
    m_dangerousManeuver = true;
}

// When an unscanned chase car gets too far ahead, it takes the player's speed and is handed over.
// Setting m_scanned makes this happen once and keeps OnDestroy from reporting a failed chase.
void Car::ShouldSuspectWait() {
    if (!m_chaseCar || m_scanned) return;
    PlayerCar* player = CarManager::GetCurrentPlayerCar();
    const engine::Rigidbody* body = m_rb.Get();
    if (!player || !body || body->position().z - player->transform()->position().z <= CHASE_CAR_WAIT_DISTANCE)
        return;
    m_scanned = true;
    m_targetSpeed = player->GetCurrentSpeed();
    // Moves at most one lane towards the player's, even if they are further apart.
    Move(player->GetCurrentLane());
    HandOverManager::Instance()->StoreCar(this);
    GameplayEvents::SendShowDriverInfoEvent(m_carDriver.get());
}
