/*
 * Runs one roadside stop from the parked car to the return to the patrol. Awake subscribes to the
 * button event and builds the themed set, Start enters StartMinigame, and Config parks the stored
 * car, seats the driver and starts the walk-in. From there control passes through completion
 * callbacks: the walk-in, the look at the officer and the reaction, then a button press that goes
 * through an interstitial to Decide. The car, the driver and the camera are held as engine::Ref
 * and fetched again with Get() at each use, because callbacks and coroutines run after the call
 * that started them.
 */
#include "game/modes/interrogation/InterrogationMinigame.h"

#include <memory>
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
#include "game/modes/interrogation/PoliceCameraController.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/progression/ProgressionManager.h"
#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sdk/base/Debugging/Debugger.h"

namespace {

using ZRCore::Debugging::Debugger;
using Sounds = AudioPlayer::Sounds;
using Channels = AudioPlayer::Channels;

// Member-function pointers instead of calls, so that the pair is chosen at once but the idle is
// played only when the reaction's animation ends.
struct Reaction {
    CharacterController::PlayOperation react;
    CharacterController::PlayOperation idle;
};

// The driver's reaction to being stopped, and the idle that follows it, by the crime he reacts to.
Reaction ReactionTo(CrimeType crime) {
    // A crime type without a case of its own falls to the friendly pair. CharacterReact passes
    // GOOD itself when there is no driver data.
    switch (crime) {
        case CrimeType::NEUTRAL:
            return {&CharacterController::PlayReactionNeutral, &CharacterController::PlaySitLookIdle};
        case CrimeType::BAD:
            return {&CharacterController::PlayReactionBad, &CharacterController::PlayNervousLookAtIdle};
        case CrimeType::GOOD:
        default:
            return {&CharacterController::PlayReactionFriendly, &CharacterController::PlayHappyLookAtIdle};
    }
}

void RecordDecision(PlayerChoice choice) { ResultsFlavourTextManager::Instance()->RecordDecision(choice); }

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void InterrogationMinigame::Awake() {
    // The handler holds a plain this, unlike the callbacks made by Step, so it may live only as
    // long as m_buttonPress is held.
    m_buttonPress =
        GameplayEvents::UIButtonPressEvent().Subscribe([this](PlayerChoice type, ::MinigameType minigameType) {
            GameplayEvents_HandUIButtonPress(type, minigameType);
        });
    BuildSet();
}

void InterrogationMinigame::OnDestroy() {
    // Dropped before the base's teardown, so that a press raised during it finds no handler here.
    m_buttonPress.Reset();
    Minigame::OnDestroy();
}

void InterrogationMinigame::BuildSet() {
    // Any link of this chain may be absent: the manager, the theme, the environment or the spawn
    // point. The set is then left out and the play mode goes on without it.
    const ThemeManager* themes = ThemeManager::Exist() ? ThemeManager::Instance() : nullptr;
    const std::shared_ptr<ThemeData> theme = themes ? themes->activeThemeData() : nullptr;
    if (engine::Transform* sceneSpawn = m_sceneSpawn.Get(); theme && sceneSpawn)
        if (const auto environment = theme->interrogationEnvironment.Get())
            if (engine::GameObject* set = engine::Object::Instantiate(environment, sceneSpawn))
                set->transform()->SetLocalPosition(theme->interrogationEnvironmentLocalSpawnPos);
    const std::shared_ptr<LightingScriptable> lighting = themes ? themes->activeLightingData() : nullptr;
    // Missing lighting data counts as day, so the night light is switched off explicitly instead
    // of staying as the scene built it.
    const LightingType type = lighting ? lighting->lightingType : LightingType::DAY;
    if (engine::GameObject* nightLight = m_nightLight.Get())
        nightLight->SetActive(type == LightingType::SUNSET || type == LightingType::NIGHT);
}

void InterrogationMinigame::Start() {
    Minigame::Start();
    StartMinigame();
}

void InterrogationMinigame::StartMinigame() {
    Minigame::StartMinigame();
    if (CameraManager::Exist()) CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::INTERROGATION);
    Config(HandOverManager::Instance()->StoredCar());
    // Stopping comes before playing: if the idle sound used one of these channels, the reverse
    // order would silence it.
    AudioPlayer::Stop(Channels::CHANNEL_DRIVING);
    AudioPlayer::Stop(Channels::CHANNEL_BACKGROUND);
    AudioPlayer::Play(Sounds::INTERROGATION_CAR_IDLE);
}

void InterrogationMinigame::Config(Car* car) {
    if (GameManager::Exist()) GameManager::Instance()->ShowSkyline(false);
    // Stored even when null. DriveOff, DriverData and SetCharacterToLookAtCop test it and take
    // their path without a car.
    m_spawnedCar = car;
    if (car) {
        engine::Transform* carTransform = car->transform();
        carTransform->SetParent(m_carSpawn.Get(), false);
        // Local values count from the new parent, so they are zeroed after SetParent. With the
        // scene root at x 200 and the spawn point 0.8 above it, the car ends at (200, 0.8, 0).
        carTransform->SetLocalPosition(engine::Vector3(0.0f));
        carTransform->SetLocalRotation(engine::QuaternionMath::Identity());
        // The physics body keeps a pose of its own. It is given the transform's world pose, read
        // after the move above, or the simulation could pull the car back to where it was.
        if (engine::Rigidbody* body = car->body()) {
            body->SetPosition(carTransform->position());
            body->SetRotation(carTransform->rotation());
        }
        car->LockMovement();
        car->TurnOffSkidMarks();
        car->ToggleOutline(false);
        m_spawnedCharacter = car->SetIdleAndSpawnCharacter();
        if (CharacterController* character = m_spawnedCharacter.Get()) character->gameObject()->SetActive(true);
    } else {
        Debugger::Error("The interrogation started without a stored car: there is no driver to question.", this);
    }
    // Must follow the spawning of the character, whose head gives the camera its height.
    PlaceCamera();
    auto* rig = GetComponentInChildren<PoliceCameraController>();
    if (car && rig) {
        // The rest of the flow travels as the walk-in's callback, hence the return: falling
        // through would make the driver look up twice.
        rig->PlayWalkInAnimation(car->CarType(), Step(&InterrogationMinigame::SetCharacterToLookAtCop));
        return;
    }
    // With no car or no rig there is no walk to wait for.
    SetCharacterToLookAtCop();
}

void InterrogationMinigame::PlaceCamera() {
    m_targetCam = CameraManager::Exist()
                      ? CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::INTERROGATION)
                      : nullptr;
    engine::Transform* attach = m_cameraAttach.Get();
    if (const engine::Transform* position = m_cameraPosition.Get(); attach && position) {
        const CharacterController* character = m_spawnedCharacter.Get();
        const engine::GameObject* head = character ? character->head() : nullptr;
        // Only the height comes from the driver; x and z stay the marker's. With the marker at
        // (198.4, 1.6, 0.3) and a head at height 1.3, the attach point goes to (198.4, 1.3, 0.3),
        // since HEIGHT_OFFSET is 0. Without a head the marker's own height is used.
        const float height = head ? head->transform()->position().y : position->position().y;
        attach->SetPosition({position->position().x, height + HEIGHT_OFFSET, position->position().z});
    }
    engine::VirtualCamera* camera = m_targetCam.Get();
    if (!camera) return;
    // The camera takes the rig's pose before the walk-in is asked for, so the shot opens where the
    // officer starts.
    if (const auto* rig = GetComponentInChildren<PoliceCameraController>())
        camera->transform()->SetPositionAndRotation(rig->transform()->position(), rig->transform()->rotation());
    camera->SetFollow(attach);
}

// --- The driver's reaction -----------------------------------------------------------------------

void InterrogationMinigame::SetCharacterToLookAtCop() {
    // The look and the window start together and end independently: the reaction hangs on the
    // look, the decision screen on the window. Without a character the reaction step runs at once,
    // and without a car the screen event is sent directly, so the player can still decide.
    PlayCharacter(&CharacterController::PlaySitLookAt, Step(&InterrogationMinigame::StartCharacterReact));
    if (Car* car = m_spawnedCar.Get()) {
        car->OpenWindow(GameplayEvents::SendShowInteroUIEvent);
        return;
    }
    GameplayEvents::SendShowInteroUIEvent();
}

void InterrogationMinigame::StartCharacterReact() { StartCoroutine(CharacterReact()); }

engine::Routine InterrogationMinigame::CharacterReact() {
    // Lets the frame in which the look ended finish before the next animation is asked for.
    co_await engine::WaitForEndOfFrame{};
    const Driver* driver = DriverData();
    const Reaction reaction = ReactionTo(driver ? driver->driverReaction().crimeType : CrimeType::GOOD);
    // The lambda copies the Ref and the idle pointer, because the coroutine and its locals are
    // gone when the animation ends. The Ref is asked again then, so a driver destroyed meanwhile
    // plays no idle.
    PlayCharacter(reaction.react, [character = m_spawnedCharacter, idle = reaction.idle] {
        if (CharacterController* seated = character.Get()) (seated->*idle)({});
    });
}

// --- The camera follow ---------------------------------------------------------------------------

void InterrogationMinigame::Update() {
    if (!m_cameraFollow) return;
    engine::VirtualCamera* camera = m_targetCam.Get();
    const CharacterController* character = m_spawnedCharacter.Get();
    if (!camera || !character) return;
    engine::Transform* cameraTransform = camera->transform();
    engine::Vector3 lookAt = character->transform()->position();
    // The target is raised or lowered to the camera's own height, so the camera turns sideways
    // without tilting: from 1.6 it looks at a point at 1.6, even if the driver's root is at 0.8.
    lookAt.y = cameraTransform->position().y;
    cameraTransform->LookAt(lookAt);
    const engine::GameObject* head = character->head();
    if (engine::Transform* attach = m_cameraAttach.Get(); head && attach) {
        // Only y tracks the head. x and z keep the values from PlaceCamera, so a driver who leaves
        // does not drag the attach point along.
        engine::Vector3 at = attach->position();
        at.y = head->transform()->position().y + HEIGHT_OFFSET;
        attach->SetPosition(at);
    }
}

void InterrogationMinigame::StopCameraFollow() {
    if (engine::VirtualCamera* camera = m_targetCam.Get()) camera->SetLookAt(nullptr);
    // Nothing sets this back to true, so Update stays idle for the rest of this object's life.
    m_cameraFollow = false;
}

engine::Routine InterrogationMinigame::StopCameraFollowAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    StopCameraFollow();
}

// --- The decision --------------------------------------------------------------------------------

void InterrogationMinigame::GameplayEvents_HandUIButtonPress(PlayerChoice type, ::MinigameType minigameType) {
    if (minigameType != ::MinigameType::INTERROGATION && minigameType != ::MinigameType::LICENSE) return;
    // The decision waits in the ad's callback. The Ref covers a scene that goes away during the
    // ad, and both arguments are copied because the parameters no longer exist by then.
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_AFTER_INTERROGATION),
                               [self = engine::Ref<InterrogationMinigame>(this), type, minigameType] {
                                   if (InterrogationMinigame* alive = self.Get()) alive->Decide(type, minigameType);
                               });
}

// The choice event at the end goes out at once, while the animations still run; only the closing
// of the play mode waits for them. SUSPICIOUS starts neither an animation nor the closing, so the
// play mode stays open for another decision.
void InterrogationMinigame::Decide(PlayerChoice type, ::MinigameType minigameType) {
    m_choice = type;
    switch (type) {
        case PlayerChoice::LET_GO:
            RecordDecision(PlayerChoice::LET_GO);
            PlayCharacter(&CharacterController::PlayDriveOff, Step(&InterrogationMinigame::ReportActionComplete));
            DriveOff();
            AudioPlayer::Play(Sounds::INTERROGATION_LEAVE_INTERROGATION);
            break;
        case PlayerChoice::FINE:
            AudioPlayer::Play(Sounds::INTERROGATION_FINE);
            // No decision is recorded here, unlike in the other animated cases: TicketWritten does
            // it. With a driver present, the choice event below is therefore sent before the fine
            // is recorded.
            PlayCharacter(&CharacterController::PlayAngryTicket, Step(&InterrogationMinigame::TicketWritten));
            break;
        case PlayerChoice::ARREST:
            AudioPlayer::Play(Sounds::INTERROGATION_ARREST);
            RecordDecision(PlayerChoice::ARREST);
            PlayCharacter(&CharacterController::PlayArrested, Step(&InterrogationMinigame::ReportActionComplete));
            break;
        case PlayerChoice::BRIBE:
            AudioPlayer::Play(Sounds::INTERROGATION_LEAVE_INTERROGATION);
            RecordDecision(PlayerChoice::BRIBE);
            PlayCharacter(&CharacterController::PlayDriveOff, Step(&InterrogationMinigame::ReportActionComplete));
            DriveOff();
            break;
        case PlayerChoice::SUSPICIOUS:
            AudioPlayer::Play(Sounds::MENU_NEUTRAL_CHOICE);
            break;
        default:
            break;
    }
    GameplayEvents::SendPlayerChoiceEvent(m_choice, true, minigameType);
}

// A ticket counts once it has been handed over, when its animation ends.
void InterrogationMinigame::TicketWritten() {
    RecordDecision(PlayerChoice::FINE);
    ReportActionComplete();
    // Played without a callback, because ReportActionComplete has already started the closing wait
    // and a second call would run CompleteMiniGame again.
    PlayCharacter(&CharacterController::PlayDriveOff);
    DriveOff();
    AudioPlayer::Play(Sounds::INTERROGATION_LEAVE_INTERROGATION);
}

void InterrogationMinigame::DriveOff() {
    if (Car* car = m_spawnedCar.Get()) car->DriveOff();
    StartCoroutine(StopCameraFollowAfter(TIME_FOLLOWTIME));
}

void InterrogationMinigame::PlayCharacter(CharacterController::PlayOperation play,
                                          CharacterController::Callback onComplete) {
    if (CharacterController* character = m_spawnedCharacter.Get()) {
        (character->*play)(std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

// --- The end of the play mode --------------------------------------------------------------------

void InterrogationMinigame::ReportActionComplete() {
    StartCoroutine(CompleteAfter(GameplaySettings::Instance().sceneTransitionTime));
}

engine::Routine InterrogationMinigame::CompleteAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    CompleteMiniGame();
}

// The early return also skips the interstitial and BeforeEndIntFinished, so the patrol's sound is
// not started in that case.
void InterrogationMinigame::CompleteMiniGame() {
    // A full bar has completed the stage through the game manager: the level-complete flow takes over.
    if (ProgressionManager::Instance()->CheckLevelComplete()) return;
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_BEFORE_END),
                               Step(&InterrogationMinigame::BeforeEndIntFinished));
}

void InterrogationMinigame::BeforeEndIntFinished() {
    AudioPlayer::Play(Sounds::PATROL_NORMAL_DRIVING);
    GameplayEvents::SendForceCarsToSameSpeed(false, 0.0f);
    // Once only, so that a decision raised twice cannot fade back to the patrol twice.
    MinigameComplete();
}

// --- Helpers -------------------------------------------------------------------------------------

std::function<void()> InterrogationMinigame::Step(void (InterrogationMinigame::*step)()) {
    return [self = engine::Ref<InterrogationMinigame>(this), step] {
        if (InterrogationMinigame* alive = self.Get()) (alive->*step)();
    };
}

Driver* InterrogationMinigame::DriverData() const {
    const Car* car = m_spawnedCar.Get();
    return car ? car->CarDriver() : nullptr;
}
