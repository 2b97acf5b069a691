/*
 * Drives the car in the chase, taking over from the patrol components on the same object. A mode
 * start swaps which set is enabled, then StartChase takes over the patrol speeds and HeadStart
 * holds chase speed back until the suspect is far enough ahead. FixedUpdate steers by pointer drag
 * and moves the body until passing or hitting the suspect calls Catch. From then on m_isBraking
 * shuts off steering, the overtaking test and further contacts.
 */
#include "game/patrol/PlayerChaseCar.h"

#include <algorithm>
#include <cmath>

#include "game/audio/AudioPlayer.h"
#include "game/cameras/CameraManager.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/ZRInput.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/modes/chase/ChaseMinigame.h"
#include "game/patrol/CarBrain.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/Player.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/ScannerController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using engine::Vector3;

const GameplaySettings& Settings() { return GameplaySettings::Instance(); }

// Fetched anew at each use and tested for null, so no routine holds the pointer across a frame.
[[nodiscard]] Car* Suspect() { return HandOverManager::Instance()->StoredCar(); }

[[nodiscard]] ChaseMinigame* CurrentChase() {
    // Null also when the current mode is not a chase, so scoring calls are simply skipped.
    return LevelManager::Exist() ? dynamic_cast<ChaseMinigame*>(LevelManager::Instance()->GetCurrentMiniGame()) : nullptr;
}

// Where the primary pointer is, 0 to 1 across the screen.
[[nodiscard]] Vector3 PointerViewport() {
    const Vector3 screen = engine::Input::mousePosition();
    // Without a main camera the pixel position is divided by the screen size, which gives the same
    // 0 to 1 scale.
    if (const engine::Camera* main = engine::Camera::main()) return main->ScreenToViewportPoint(screen);
    return {screen.x / static_cast<float>(engine::Screen::width()), screen.y / static_cast<float>(engine::Screen::height()),
            screen.z};
}

}  // namespace

// --- Lifecycle -----------------------------------------------------------------------------------

void PlayerChaseCar::Awake() {
    m_playerCar = GetComponent<PlayerCar>();
    m_player = GetComponent<Player>();
    m_minigameStartedEvent =
        GameplayEvents::MinigameStarted().Subscribe([this](MinigameType type) { OnMinigameStarted(type); });
    m_playerChoiceEvent = GameplayEvents::PlayerChoiceEvent().Subscribe(
        [this](PlayerChoice choice, bool /*giveProgression*/, MinigameType /*type*/) { OnPlayerChoice(choice); });
    m_minigameLoseEvent = GameplayEvents::MinigameLose().Subscribe([this] { OnMinigameLose(); });
    m_minigameWinEvent = GameplayEvents::MinigameWin().Subscribe([this] {
        // Winning only turns the lights off; the patrol components come back with the next mode
        // start.
        if (PlayerCar* car = m_playerCar.Get()) car->HideLights();
    });
    m_settingsUpdatedEvent = ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { ReadSettings(); });
}

void PlayerChaseCar::Start() {
    ReadSettings();
    // Starts out disabled, yet still hears mode starts, because the subscriptions were made in
    // Awake and last until OnDestroy.
    SetEnabled(false);
}

void PlayerChaseCar::OnDestroy() {
    m_minigameStartedEvent.Reset();
    m_playerChoiceEvent.Reset();
    m_minigameLoseEvent.Reset();
    m_minigameWinEvent.Reset();
    m_settingsUpdatedEvent.Reset();
}

void PlayerChaseCar::ReadSettings() {
    if (const auto settings = Zarrow::GetGameSettings()) m_chaseSettings = settings->halvornGameSettings.chaseSettings;
}

// --- Play-mode start and end ---------------------------------------------------------------------

void PlayerChaseCar::OnMinigameStarted(MinigameType type) {
    // Every mode other than CHASE hands the car back to the patrol components.
    m_minigameStarted = type == MinigameType::CHASE;
    if (m_minigameStarted && m_player)
        if (ScannerController* scanner = m_player->ScannerController()) scanner->DeActivateScanner();
    EnablePatrolComponents(!m_minigameStarted);
    if (!m_minigameStarted) {
        // A chase can leave the body turned, so it is straightened before patrol driving resumes.
        if (engine::Rigidbody* body = m_playerCar ? m_playerCar->body() : nullptr) body->SetRotation(engine::QuaternionMath::Euler(0.0f, 0.0f, 0.0f));
        return;
    }
    StartChase();
}

// PlayerCar and this component both move the same body in their physics steps, so exactly one of
// them should be enabled at a time.
void PlayerChaseCar::EnablePatrolComponents(bool patrol) {
    if (Player* player = m_player.Get()) player->SetEnabled(patrol);
    if (PlayerCar* car = m_playerCar.Get()) {
        car->SetEnabled(patrol);
        if (CarBrain* brain = car->Brain()) brain->SetEnabled(patrol);
    }
    SetEnabled(!patrol);
}

void PlayerChaseCar::StartChase() {
    // Left over from an earlier catch, the braking mark would block steering and the overtaking
    // test for the whole new chase.
    m_isBraking = false;
    m_hardTurn = false;
    m_suspectCaught = false;
    PlayerCar* car = m_playerCar.Get();
    if (!car) return;
    if (CameraManager::Exist())
        if (engine::VirtualCamera* chase = CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CHASE))
            chase->SetLookAt(car->ChaseCamLookAt());
    car->ShowLights();
    // Taking over both speeds avoids a jump when control changes hands.
    m_speed = car->GetCurrentSpeed();
    m_targetSpeed = car->GetTargetSpeed();
    StartCoroutine(HeadStart());
    SetBounds();
}

void PlayerChaseCar::SetBounds() {
    const RoadManager* road = RoadManager::Instance();
    const int lanes = road->NumberOfLanes();
    if (lanes <= 0) return;
    const float first = road->GetLanePos(0);
    const float last = road->GetLanePos(lanes - 1);
    // Half of the lane span divided by the lane count. Three lanes at -3, 0 and 3 give a margin of
    // 1 and bounds of -4 and 4; a single lane gives no margin.
    const float margin = (last - first) / static_cast<float>(lanes) * 0.5f;
    m_minPos = first - margin;
    m_maxPos = last + margin;
}

engine::Routine PlayerChaseCar::HeadStart() {
    // A suspect that disappears ends the wait as well, and the player still gets chase speed
    // below.
    for (Car* suspect = Suspect(); suspect; suspect = Suspect()) {
        const float lead = suspect->transform()->position().z - transform()->position().z;
        if (lead >= m_chaseSettings.distanceBeforeAcceleration) break;
        suspect->SetNewSpeed(Settings().suspectInitialSpeed);
        co_await engine::NextFrame{};
    }
    if (Car* suspect = Suspect()) suspect->SetNewSpeed(m_chaseSettings.suspectChaseSpeed);
    Zarrow::TriggerHapticsBurst(HEAD_START_HAPTIC_PULSES, HEAD_START_HAPTIC_INTERVAL, Zarrow::HapticType::MEDIUM, false, {});
    // Both values are set, so the car is at chase speed immediately instead of easing up to it.
    m_speed = m_targetSpeed = m_chaseSettings.playerChaseSpeed;
    StartCoroutine(SpeedUpAudio());
    if (PlayerCar* car = m_playerCar.Get()) car->SetAcceleration(Settings().playerChaseAccel);
}

engine::Routine PlayerChaseCar::SpeedUpAudio() {
    co_await engine::WaitForSeconds{PURSUIT_SPEED_UP_AUDIO_WAIT};
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_NORMAL_DRIVING);
}

void PlayerChaseCar::OnMinigameLose() {
    if (!m_minigameStarted) return;
    if (PlayerCar* car = m_playerCar.Get()) car->HideLights();
    // Losing goes back through the mode-start path, which also clears m_minigameStarted, so a
    // second lose event does nothing.
    OnMinigameStarted(MinigameType::PATROL);
}

void PlayerChaseCar::OnPlayerChoice(PlayerChoice choice) {
    const Car* suspect = Suspect();
    engine::Rigidbody* body = m_playerCar ? m_playerCar->body() : nullptr;
    if (choice != PlayerChoice::CHASE || !m_hardTurn || !suspect || !body) return;
    // Only a catch by overtaking sets m_hardTurn, and its wheel sign tells the side. A wheel of -1
    // means the suspect was to the left, so with an x offset of 2 the car is placed at +2, on its
    // right.
    const float side = m_rotationAmount < 0.0f ? m_caughtOffset.x : -m_caughtOffset.x;
    body->SetPosition(suspect->transform()->position() + Vector3(side, m_caughtOffset.y, m_caughtOffset.z));
}

// --- The physics step ----------------------------------------------------------------------------

void PlayerChaseCar::FixedUpdate() {
    engine::Rigidbody* body = m_playerCar ? m_playerCar->body() : nullptr;
    if (!body) return;
    const float step = engine::Time::deltaTime();
    // Tested before the input, so a catch in this step already stops the steering below.
    if (!m_isBraking) OvertakingTest();
    const bool held = ZRInput::GetMouseButton(0);
    // The first step of a press only records where the pointer and wheel are. Steering then counts
    // from there, and the car does not jerk towards the touch.
    if (held && !m_mouseDown) {
        m_pressPos = PointerViewport();
        m_residualRotation = m_rotationAmount;
        m_mouseDown = true;
    } else if (held && !m_isBraking) {
        Steer(step);
    } else if (!held) {
        m_mouseDown = false;
    }
    // A hard turn keeps the wheel where the overtaking test put it, even while braking.
    if ((!held || m_isBraking) && !m_hardTurn) ResetWheel(Settings().wheelResetSpeed, step);
    ApplyHeading(step);
    const float rate = m_isBraking ? Settings().decelSpeed : Settings().playerChaseAccel;
    // Closes a share of the gap each step. At rate 2 and a step of 0.02, going from 10 towards 20
    // reaches 10.4; the clamp keeps a large step from overshooting.
    m_speed += (m_targetSpeed - m_speed) * engine::Mathf::Clamp01(rate * step);
    const Vector3 forward = engine::QuaternionMath::Rotate(body->rotation(), engine::VectorMath::Forward());
    body->SetPosition(body->position() + forward * (step * m_speed));
    AudioPlayer::UpdateCarAudio(m_speed);
}

void PlayerChaseCar::Steer(float step) {
    const Vector3 pointer = PointerViewport();
    const float turnAmount = Settings().chaseTurnAmount;
    const float maxTurn = Settings().chaseMaxTurn;
    // A tuning without a turn amount steers nowhere rather than dividing by zero.
    if (turnAmount == 0.0f) return;
    // The drag is limited in degrees, then divided back into wheel units, which ApplyHeading
    // multiplies again. With a turn amount of 40 and a limit of 20, a drag of 0.25 gives 0.25,
    // while 0.8 is cut to 20 degrees and gives 0.5.
    const float turn = engine::Mathf::Clamp((pointer.x - m_pressPos.x) * turnAmount, -maxTurn, maxTurn) / turnAmount;
    const float x = m_playerCar->body()->position().x;
    // Only steering further outward is refused; beyond an edge the car can still turn back.
    if ((turn < 0.0f && x < m_minPos) || (turn > 0.0f && x > m_maxPos)) {
        ResetWheel(OUT_OF_BOUNDS_RESET, step);
        return;
    }
    m_rotationAmount = turn + m_residualRotation;
    // Only the change in turn since the last steering step is added, so a steady drag adds nothing
    // and the value fades in ApplyHeading.
    m_yaw += (turn - m_previousDiff.x) * CAR_YAW_AMOUNT;
    m_previousDiff = Vector3(turn, pointer.y - m_pressPos.y, pointer.z - m_pressPos.z);
}

void PlayerChaseCar::ResetWheel(float rate, float step) {
    // Stops at zero instead of swinging past it. At rate 10 and a step of 0.02, -0.5 becomes -0.3,
    // and 0.1 becomes 0.
    const float magnitude = std::max(0.0f, std::fabs(m_rotationAmount) - rate * step);
    m_rotationAmount = std::copysign(magnitude, m_rotationAmount);
}

void PlayerChaseCar::ApplyHeading(float step) {
    // FixedUpdate has already checked the car and its body, which are used here without a test.
    PlayerCar& car = *m_playerCar;
    for (const auto& wheel : car.SteeringWheels())
        if (wheel) wheel->SetLocalEulerAngles({0.0f, 0.0f, -m_rotationAmount * Settings().chaseWheelTurn});
    // m_yaw goes in as the third angle, so it tilts the car about its long axis; the heading comes
    // from the wheel.
    const engine::Quaternion heading =
        engine::QuaternionMath::Euler(0.0f, m_rotationAmount * Settings().chaseTurnAmount, m_yaw);
    car.body()->SetRotation(heading);
    if (engine::Camera* main = engine::Camera::main()) main->transform()->SetRotation(heading);
    m_yaw += (0.0f - m_yaw) * engine::Mathf::Clamp01(step * YAW_DECAY);
}

// --- Catching ------------------------------------------------------------------------------------

void PlayerChaseCar::OvertakingTest() {
    const Car* suspect = Suspect();
    if (!suspect) return;
    const Vector3 own = m_playerCar->body()->position();
    const Vector3 theirs = suspect->transform()->position();
    // Reported slightly before the cars draw level, and once per chase; braking waits until the
    // car is really past.
    if (!m_suspectCaught && own.z > theirs.z - OVERTAKE_OFFSET) {
        m_suspectCaught = true;
        GameplayEvents::SendSuspectCaught();
    }
    if (own.z <= theirs.z) return;
    m_hardTurn = true;
    const float dx = theirs.x - own.x;
    // The wheel is thrown towards the suspect's side. With equal x, or almost no speed, it stays
    // as it is.
    if (dx != 0.0f && m_speed > STOP_EPSILON) m_rotationAmount = dx < 0.0f ? -1.0f : 1.0f;
    Catch();
}

void PlayerChaseCar::Catch() {
    if (ChaseMinigame* chase = CurrentChase()) chase->SetComplete();
    if (Car* suspect = Suspect()) suspect->OrderCarToStop();
    // Both callers are held off by this mark, so one chase is caught once.
    m_isBraking = true;
    m_targetSpeed = 0.0f;
}

void PlayerChaseCar::OnTriggerEnter(engine::Collider* other) {
    // The enabled test leaves bumps on patrol to PlayerCar.
    if (m_isBraking || !enabled() || !other) return;
    Car* car = other->gameObject()->GetComponent<Car>();
    if (!car) return;
    if (car == Suspect()) {
        Zarrow::TriggerHaptics(Zarrow::HapticType::HEAVY);
        car->HandleChaseSmash();
        Catch();
        StartCoroutine(FinishCheck());
        return;
    }
    if (car->Crashed()) return;
    Zarrow::TriggerHaptics(Zarrow::HapticType::HEAVY);
    if (ChaseMinigame* chase = CurrentChase()) chase->PlayerCollision();
    car->HandleBeingHit(false, false, false);
    // The target speed is untouched, so FixedUpdate builds the speed up again after the crash.
    m_speed = 0.0f;
}

engine::Routine PlayerChaseCar::FinishCheck() {
    for (const Car* suspect = Suspect(); suspect && suspect->Speed() > STOP_EPSILON; suspect = Suspect())
        co_await engine::NextFrame{};
    // The overtaking test may have reported the catch just before the contact; then nothing more
    // is sent.
    if (m_suspectCaught) co_return;
    m_suspectCaught = true;
    GameplayEvents::SendSuspectCaught();
}
