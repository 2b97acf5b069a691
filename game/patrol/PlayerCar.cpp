/*
 * Scripts the patrol car with a state machine laid over Car: the states choose speed, lane and
 * camera, Update runs the machine before Car::Update, and FixedUpdate moves the body. Following,
 * pulling over and ramming share m_targetCar, which has to be set first; without it they log an
 * error or do nothing. A follow leads to a pull-over and a ram ends by contact or timer, back in
 * FOLLOW or, after a crash, in WAIT. Both routes can finish with an interstitial whose callback
 * completes the minigame.
 */
#include "game/patrol/PlayerCar.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/audio/AudioPlayer.h"
#include "game/cameras/CameraManager.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/flow/GameManager.h"
#include "game/patrol/CarBrain.h"
#include "game/patrol/PlayerChaseCar.h"
#include "game/patrol/PoliceLightController.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/progression/ProgressionManager.h"
#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using ZRCore::Debugging::Debugger;
using CameraLocation = CameraManager::CameraLocation;
using Cop = PlayerCar::CopCarState;

const GameplaySettings& Settings() { return GameplaySettings::Instance(); }

// List order is priority: null and inactive entries are skipped, and later active ones are ignored
// once one is found.
[[nodiscard]] engine::Transform* FirstActive(const std::vector<engine::Ref<engine::Transform>>& anchors) {
    for (const auto& anchor : anchors)
        if (anchor && anchor->gameObject()->activeInHierarchy()) return anchor.Get();
    return nullptr;
}

// The interstitial of a finished patrol step; the game moves on to the next play mode after it.
void ShowInterstitialThenCompleteMinigame(std::string_view location) {
    // The callback captures nothing and looks the game manager up when it runs, so it does not
    // depend on this car still existing.
    Zarrow::ShowInterstitialAd(std::string(location), [] { GameManager::Instance()->MinigameComplete(); });
}

void SetBrainMoving(CarBrain* brain, bool move) {
    if (brain) brain->AllowMovement(move);
}

}  // namespace

PlayerCar::PlayerCar() = default;
PlayerCar::~PlayerCar() = default;

// --- Template settings ---------------------------------------------------------------------------

void PlayerCar::SetLightControllers(std::vector<PoliceLightController*> lights) {
    m_lightController.assign(lights.begin(), lights.end());
}

void PlayerCar::SetScannerController(ScannerController* scanner) noexcept { m_scannerController = scanner; }

void PlayerCar::SetCameraTargets(engine::Transform* follow, engine::Transform* lookAt) noexcept {
    m_followTarget = follow;
    m_lookTarget = lookAt;
}

void PlayerCar::SetChaseCameraAnchors(std::vector<engine::Transform*> positions, std::vector<engine::Transform*> lookAts) {
    m_chaseCameraPositions.assign(positions.begin(), positions.end());
    m_chaseCameraLookAts.assign(lookAts.begin(), lookAts.end());
}

void PlayerCar::SetShadow(engine::SpriteRenderer* shadow) noexcept { m_shadow = shadow; }
void PlayerCar::SetSpeedLine(engine::ParticleSystem* speedLine) noexcept { m_speedLine = speedLine; }

engine::Transform* PlayerCar::ChaseCamPos() const { return FirstActive(m_chaseCameraPositions); }
engine::Transform* PlayerCar::ChaseCamLookAt() const { return FirstActive(m_chaseCameraLookAts); }

// A negative machine state means that none has been entered yet.
PlayerCar::CopCarState PlayerCar::GetCurrentState() const noexcept {
    const int state = m_copCarStateMachine.GetState();
    // Created patrolling: the machine enters its first state at its first update.
    return state < 0 ? Cop::PATROL : static_cast<Cop>(state);
}

// --- Lifecycle -----------------------------------------------------------------------------------

void PlayerCar::Awake() {
    Car::Awake();
    m_buttonPressEvent = GameplayEvents::UIButtonPressEvent().Subscribe(
        [this](PlayerChoice choice, MinigameType type) { OnButtonPressed(choice, type); });
    // The pedal events only store a flag. PatrolUpdate is what turns it into speed, so pressing
    // the pedal while following or ramming does not alter the target speed.
    m_acceleratorPressedEvent = GameplayEvents::AcceleratorPressed().Subscribe([this] { m_acceleratorPressed = true; });
    m_acceleratorReleasedEvent =
        GameplayEvents::AcceleratorReleased().Subscribe([this] { m_acceleratorPressed = false; });
    m_settingsUpdatedEvent = ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { ReadSettings(); });
    m_driverInfoEvent = GameplayEvents::ShowDriverInfoEvent().Subscribe([this](Driver* driver) { OnDriverInfo(driver); });
    RegisterStates();
    m_copCarStateMachine.SetState(Cop::PATROL);
    const ThemeManager* themes = ThemeManager::Exist() ? ThemeManager::Instance() : nullptr;
    engine::SpriteRenderer* shadow = m_shadow.Get();
    // Without a theme manager, lighting data or a shadow renderer the shadow keeps the colour it
    // has.
    if (themes && themes->activeLightingData() && shadow) shadow->SetColor(themes->activeLightingData()->playerShadowColour);
}

void PlayerCar::RegisterStates() {
    // RAM has no update, so the speed and steering target that StartRam sets are not rewritten by
    // the state while the ram lasts. It shares its camera step with FOLLOW.
    m_copCarStateMachine.RegisterState(Cop::RAM, [this] { PursuitCamera(); }, {}, {}, {});
    m_copCarStateMachine.RegisterState(Cop::PATROL, [this] { PatrolEnter(); }, [this] { PatrolUpdate(); }, {}, {});
    m_copCarStateMachine.RegisterState(Cop::FOLLOW, [this] { PursuitCamera(); }, [this] { FollowUpdate(); }, {}, {});
    // PULLOVER does not switch cameras on entry, so the pursuit view chosen by FOLLOW carries on
    // through the stop.
    m_copCarStateMachine.RegisterState(Cop::PULLOVER, [this] { PullOverEnter(); }, [this] { PullOverUpdate(); }, {},
                                       {});
    // WAIT has no callbacks: the car is left as the previous step set it while the game moves on.
    m_copCarStateMachine.RegisterState(Cop::WAIT, {}, {}, {}, {});
}

void PlayerCar::Start() {
    Car::Start();
    // The scanner is fitted onto its anchor by its own builder, after this car's.
    if (!m_scannerController) m_scannerController = GetComponentInChildren<ScannerController>();
    ReadSettings();
}

void PlayerCar::ReadSettings() {
    // When no settings are available the values read last, or the defaults, stay in use.
    if (const auto settings = Zarrow::GetGameSettings()) m_playerCarSettings = settings->halvornGameSettings.playerCarSettings;
}

void PlayerCar::Update() {
    // No state logic runs while m_shouldMove is false, but the base update still does.
    if (m_shouldMove) m_copCarStateMachine.Update();
    Car::Update();
}

void PlayerCar::FixedUpdate() {
    if (m_shouldMove && m_rb) MoveForward();
    // Below the threshold no update is sent, so the last reported speed stands for the audio.
    if (m_speed >= UPDATE_AUDIO_THRESHOLD) AudioPlayer::UpdateCarAudio(m_speed);
}

void PlayerCar::OnDestroy() {
    Car::OnDestroy();
    m_buttonPressEvent.Reset();
    m_acceleratorPressedEvent.Reset();
    m_acceleratorReleasedEvent.Reset();
    m_settingsUpdatedEvent.Reset();
    m_driverInfoEvent.Reset();
}

void PlayerCar::OnPlay() {
    m_copCarStateMachine.SetState(Cop::PATROL);
    if (ScannerController* scanner = m_scannerController.Get()) scanner->StartScanning();
    // Lets the next pull-over finish. PullOverUpdate sets this mark once it has reported the stop,
    // and while it is set it reports no other.
    m_gameOverSent = false;
}

float PlayerCar::GetLaneOffset(bool /*extremeSide*/) { return 0.0f; }

void PlayerCar::RotateWheels(float /*speed*/) {
    // The passed speed is not used; the turn depends on frame time and the configured wheel rate.
    GameplayEvents::SendRotatePlayerWheelEvent(engine::Time::deltaTime() * Settings().wheelRotationSpeed);
}

void PlayerCar::DriveOffWheelRot() { GameplayEvents::SendRotatePlayerWheelEvent(WHEEL_ROT_SPEED); }

// --- PATROL --------------------------------------------------------------------------------------

void PlayerCar::PatrolEnter() {
    // Gives back the movement that following and ramming took from the brain.
    SetBrainMoving(m_carBrain.Get(), true);
    m_targetSpeed = Settings().defaultPlayerSpeed;
    if (CameraManager::Exist()) CameraManager::Instance()->ChangeCam(CameraLocation::CAR_PATROL);
    // CompleteRam leaves m_ramming set, so it lasts beyond the ram itself until patrol is entered
    // again. Meanwhile OnTriggerEnter plays the collision sound but does not treat bumps as
    // ordinary hits.
    m_ramming = false;
}

float PlayerCar::BoostedSpeed() const {
    return Settings().defaultPlayerSpeed * m_playerCarSettings.acceleratorMultiplier;
}

void PlayerCar::PatrolUpdate() {
    SafeDistanceCheck();
    TryForceLaneChange();
    MoveToTargetLane();
    const float boosted = BoostedSpeed();
    m_targetSpeed = m_acceleratorPressed ? boosted : Settings().defaultPlayerSpeed;
    if (engine::ParticleSystem* lines = m_speedLine.Get()) {
        // The actual speed decides, not the pedal, so the lines wait for the car to gain speed and
        // linger while it slows. With a default speed of 20 and a multiplier of 1.5 the boosted
        // speed is 30, and the lines show above 25 and stop below it.
        if (m_speed >= boosted - SPEED_BUFFER && !lines->isPlaying())
            lines->Play();
        else if (m_speed <= boosted - SPEED_BUFFER)
            lines->Stop();
    }
    // Only the patrol update raises this, and it does so again every frame until z is back at the
    // threshold or under it.
    if (transform()->position().z > TOO_MUCH_Z_THRESHOLD) GameplayEvents::SendTooMuchZEvent(TOO_MUCH_Z_THRESHOLD);
}

// --- FOLLOW and PULLOVER -------------------------------------------------------------------------

void PlayerCar::MoveToTargetLaneAndFollowTarget(std::function<void()> behindTargetCar) {
    Car* target = m_targetCar.Get();
    if (!target) {
        Debugger::Error("The patrol car has no target car to follow.");
        return;
    }
    // A callback still waiting from an earlier call is replaced and will not run.
    m_behindTargetCar = std::move(behindTargetCar);
    target->TryToEscape(false);
    // Random speed changes and the brain's movement are turned off so that they do not compete
    // with the speed and lane FollowUpdate chooses.
    m_allowRandomSpeedChange = false;
    SetBrainMoving(m_carBrain.Get(), false);
    m_copCarStateMachine.SetState(Cop::FOLLOW);
}

void PlayerCar::PursuitCamera() {
    if (!CameraManager::Exist()) return;
    CameraManager* cameras = CameraManager::Instance();
    // The switch comes first because the look target goes to whichever camera is current
    // afterwards.
    cameras->ChangeCam(CameraLocation::CAR_PATROL_PURSUIT);
    engine::VirtualCamera* current = cameras->GetCurrentCamera();
    if (const Car* target = m_targetCar.Get(); current && target) current->SetLookAt(target->CarHolder());
}

// The caller must have checked the target: it is used here without a test, and both FollowUpdate
// and PullOverUpdate return early when it is null.
void PlayerCar::MatchTargetLane() {
    const Car* target = m_targetCar.Get();
    if (m_isMovingLanes || target->CurrentLane() == m_currentLane) return;
    // Marked before the delay starts, not when the car moves. This method is called every frame,
    // and without the mark each frame of the wait would start another routine.
    m_isMovingLanes = true;
    m_laneChangeUnderWay = true;
    StartCoroutine(LaneStepToTarget());
}

engine::Routine PlayerCar::LaneStepToTarget() {
    co_await engine::WaitForSeconds{MOVE_TO_TARGET_LANE_DELAY};
    // The target is fetched again because it may have gone, or changed lanes, during the wait.
    const Car* target = m_targetCar.Get();
    // No step to take: nothing else would clear the changing-lanes mark.
    if (!target || target->CurrentLane() == m_currentLane) {
        m_isMovingLanes = false;
        m_laneChangeUnderWay = false;
        co_return;
    }
    Move(target->CurrentLane());
}

void PlayerCar::FollowUpdate() {
    Car* target = m_targetCar.Get();
    if (!target) return;
    MatchTargetLane();
    const float targetSpeed = target->Speed();
    // Positive while the target is ahead. With a follow distance of 8, a gap from 8 to 9 counts as
    // settled, 12 makes the car speed up and 6 makes it brake. For a target at speed 20, braking
    // aims for 6.
    const float gap = target->transform()->position().z - transform()->position().z;
    const float distance = Settings().followDistance;
    if (gap >= distance && gap <= distance + DISTANCE_SAFEBUFFER) {
        // The member is emptied before the call, so the callback runs once, and a follow started
        // from inside it can store a new callback that is not wiped afterwards.
        if (auto settled = std::exchange(m_behindTargetCar, {})) settled();
        m_acceleratorState = AcceleratorStates::NORMAL;
        m_isBraking = false;
        // In the settled band the speed is copied outright; the other two branches set only a
        // target speed to work towards.
        SetSpeed(targetSpeed);
    } else if (gap >= distance) {
        m_acceleratorState = AcceleratorStates::SPEEDUP;
        m_isBraking = false;
        m_targetSpeed = targetSpeed * Settings().speedUpMulti;
    } else {
        m_acceleratorState = AcceleratorStates::SLAMONBREAKS;
        m_isBraking = true;
        m_targetSpeed = targetSpeed * SLAM_ON_BRAKES_SPEED_SHARE;
    }
}

void PlayerCar::SetToPullOverState() { m_copCarStateMachine.SetState(Cop::PULLOVER); }

void PlayerCar::PullOverEnter() {
    if (Car* target = m_targetCar.Get()) target->StopSwerving();
}

void PlayerCar::PullOverUpdate() {
    Car* target = m_targetCar.Get();
    if (!target) return;
    MatchTargetLane();
    // Copying the target's speed makes both cars slow down together.
    SetSpeed(target->Speed());
    // While the state lasts, lane and speed are still matched after the stop has been reported;
    // only the report is held back.
    if (target->Speed() >= PULLED_OVER_SPEED || m_gameOverSent) return;
    // Set before anything is sent, so further updates cannot request a second interstitial.
    m_gameOverSent = true;
    GameplayEvents::SendTargetCarPulledOver();
    ShowInterstitialThenCompleteMinigame(AdLocations::INTERSTITIAL_AFTER_FOLLOW);
    GameplayEvents::SendClearRoadEvent();
    m_copCarStateMachine.SetState(Cop::WAIT);
}

void PlayerCar::PullOverTargetCar() {
    // Gives the orders only. Noticing that the target has stopped is the work of PullOverUpdate,
    // which runs once SetToPullOverState has also been called.
    Car* target = m_targetCar.Get();
    if (!target) {
        Debugger::Error("The patrol car has no target car to pull over.");
        return;
    }
    const int edge = PullOverLane(RoadManager::Instance()->NumberOfLanes(), target->CurrentLane(), ZRCore::Random::value());
    target->GoToLane(edge);
    target->OrderCarToStop();
    GameplayEvents::SendStopCarsBehindPlayer(target);
    OrderCarToStop();
}

// --- RAM -----------------------------------------------------------------------------------------

void PlayerCar::StartRam() {
    const Cop state = GetCurrentState();
    // The machine switches state once a frame, so right after a ram starts the state can still
    // read PATROL or FOLLOW. The ram mark is what turns away a second start in that time.
    if ((state != Cop::PATROL && state != Cop::FOLLOW) || m_ramUnderway) return;
    Car* target = m_targetCar.Get();
    if (!target) {
        Debugger::Error("The patrol car has no target car to ram.");
        return;
    }
    m_copCarStateMachine.SetState(Cop::RAM);
    target->StopSwerving();
    ShowLights();
    m_targetSpeed = Settings().rammingSpeed;
    SetBrainMoving(m_carBrain.Get(), false);
    m_ramming = true;
    m_ramUnderway = true;
    // The target's lane is read once here; RAM has no update that would follow a later lane
    // change.
    SetSteeringTarget(target->CurrentLane());
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::RAM);
    // Ends the ram as a miss if no contact has completed it by then.
    m_ramTimer = StartCoroutine(RamTimer(m_ramTime));
}

engine::Routine PlayerCar::RamTimer(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared before CompleteRam, which would otherwise try to stop the very routine that is
    // calling it.
    m_ramTimer = {};
    CompleteRam(false, false);
}

void PlayerCar::CompleteRam(bool hit, bool crashed) {
    // Whichever of contact and timer comes first takes the mark; a later call for the same ram
    // finds it false and returns before any haptics or state change.
    if (!std::exchange(m_ramUnderway, false)) return;
    if (m_ramTimer.IsValid()) StopCoroutine(std::exchange(m_ramTimer, {}));
    Zarrow::TriggerHaptics(Zarrow::HapticType::HEAVY);
    if (hit) ShakeScreen();
    // A miss and a hit without a crash both lead to FOLLOW, even if the ram began in PATROL.
    if (!crashed) {
        m_copCarStateMachine.SetState(Cop::FOLLOW);
        return;
    }
    AudioPlayer::Stop(AudioPlayer::Channels::CHANNEL_DRIVING);
    GameplayEvents::SendDriverCompiling();
    CompleteRamCrash();
}

void PlayerCar::CompleteRamCrash() {
    // FOLLOW would keep setting speeds from its update. WAIT has none, so no state logic overrides
    // the zeros set below.
    m_copCarStateMachine.SetState(Cop::WAIT);
    Car* target = m_targetCar.Get();
    SetSpeed(0.0f);
    if (target) target->SetSpeed(0.0f);
    GameplayEvents::SendStopCarsBehindPlayer(target);
    GameplayEvents::SendFinishedRam();
    GameplayEvents::SendClearRoadEvent();
    StartCoroutine(EndOfRam(Settings().sceneTransitionTime));
}

engine::Routine PlayerCar::EndOfRam(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // A full bar completes the level itself; only a level still running moves on to the next mode.
    if (!ProgressionManager::Instance()->CheckLevelComplete()) {
        ShowInterstitialThenCompleteMinigame(AdLocations::INTERSTITIAL_AFTER_RAMMING);
        m_copCarStateMachine.SetState(Cop::WAIT);
    }
    // Clears the look target on whichever camera is current after the wait, whether or not the
    // level is complete.
    if (CameraManager::Exist())
        if (engine::VirtualCamera* current = CameraManager::Instance()->GetCurrentCamera()) current->SetLookAt(nullptr);
}

void PlayerCar::ShakeScreen() {
    engine::VirtualCamera* camera =
        CameraManager::Exist() ? CameraManager::Instance()->GetCamera(CameraLocation::CAR_PATROL_PURSUIT) : nullptr;
    engine::NoiseSettings* noise = camera ? camera->noise() : nullptr;
    if (!noise) return;
    // StopShake sets the gain to zero at the end instead of restoring an earlier value, so the
    // pursuit camera has no noise amplitude between shakes.
    noise->amplitudeGain = Settings().ramCameraShake;
    StartCoroutine(StopShake(Settings().ramCameraShakeTime));
}

engine::Routine PlayerCar::StopShake(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Looked up again, since the camera manager may have gone during the wait.
    engine::VirtualCamera* camera =
        CameraManager::Exist() ? CameraManager::Instance()->GetCamera(CameraLocation::CAR_PATROL_PURSUIT) : nullptr;
    if (engine::NoiseSettings* noise = camera ? camera->noise() : nullptr) noise->amplitudeGain = 0.0f;
}

// --- Decisions and driver info -------------------------------------------------------------------

void PlayerCar::OnButtonPressed(PlayerChoice choice, MinigameType type) {
    // Of the patrol choices only RAM and LET_GO act here; others pass without effect.
    if (type != MinigameType::PATROL) return;
    if (choice == PlayerChoice::RAM) StartRam();
    if (choice == PlayerChoice::LET_GO) m_copCarStateMachine.SetState(Cop::PATROL);
}

void PlayerCar::OnDriverInfo(Driver* driver) {
    // Lifts the lane-change hold set by StopLaneChangingUntilRobber. Information about any other
    // driver leaves it in place.
    if (!driver || driver->specialDriver() != DriverData::SpecialDrivers::ROBBER) return;
    if (CarBrain* brain = m_carBrain.Get()) brain->SetRobberStopLaneChange(false);
}

void PlayerCar::StopLaneChangingUntilRobber() {
    if (CarBrain* brain = m_carBrain.Get()) brain->SetRobberStopLaneChange(true);
}

// --- Lights --------------------------------------------------------------------------------------

void PlayerCar::ShowLights() {
    // The siren starts only when the lights were off, so repeated calls do not restart it;
    // StartRam may call this with the lights already on.
    if (!m_isShowingLights) AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_CAR_SIRENS);
    m_isShowingLights = true;
    for (const auto& light : m_lightController)
        if (light) light->TurnOnLights();
}

void PlayerCar::HideLights() {
    // This stops the whole background channel, so it is done only if the lights were on.
    if (m_isShowingLights) AudioPlayer::Stop(AudioPlayer::Channels::CHANNEL_BACKGROUND);
    m_isShowingLights = false;
    for (const auto& light : m_lightController)
        if (light) light->TurnOffLights();
}

// --- Bumps ---------------------------------------------------------------------------------------

void PlayerCar::OnTriggerEnter(engine::Collider* other) {
    Car* car = other ? other->gameObject()->GetComponent<Car>() : nullptr;
    if (!car || car->Crashed()) return;
    AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_CAR_COLLISION);
    // The collision sound is common to all bumps, but the rest is skipped in a chase, where
    // PlayerChaseCar handles its own contacts, during a ram, and for a car marked as a chase car.
    const PlayerChaseCar* chase = GetComponent<PlayerChaseCar>();
    const bool chasing = chase && chase->enabled();
    if (chasing || m_ramming || car->chaseCar()) return;
    Zarrow::TriggerHaptics(Zarrow::HapticType::HEAVY);
    car->HandleBeingHit(true, true, false);
}
