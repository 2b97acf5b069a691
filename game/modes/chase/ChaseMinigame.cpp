/*
 * Runs a chase to one of two exclusive endings, guarded by the complete, caught and failed flags.
 * Start reads the settings and sets the stored car fleeing. Update and PlayerCollision can lead to
 * Fail, whose EndEscape coroutine retires the car and loads the patrol. A SuspectCaught event
 * leads instead through a fade to OnFadedIn and then FinishCatch. The suspect comes from
 * HandOverManager and may be missing, so each use checks for null.
 */
#include "game/modes/chase/ChaseMinigame.h"

#include <memory>

#include "game/audio/AudioPlayer.h"
#include "game/cameras/CameraManager.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/ChopperCam.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/PlayerCar.h"
#include "game/progression/ProgressionManager.h"
#include "game/screens/popups/PopUpFadeTransition.h"
#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using Location = CameraManager::CameraLocation;

// Without a camera manager the callback is dropped, not run.
void ChangeCam(Location location, std::function<void()> callback = {}) {
    if (CameraManager::Exist()) CameraManager::Instance()->ChangeCam(location, std::move(callback));
}

Car* StoredCar() { return HandOverManager::Exist() ? HandOverManager::Instance()->StoredCar() : nullptr; }

bool IsDark() {
    const ThemeManager* themes = ThemeManager::Exist() ? ThemeManager::Instance() : nullptr;
    const std::shared_ptr<LightingScriptable> lighting = themes ? themes->activeLightingData() : nullptr;
    // Missing theme or lighting data counts as daylight, so the suspect gets no spotlight.
    return lighting &&
           (lighting->lightingType == LightingType::SUNSET || lighting->lightingType == LightingType::NIGHT);
}

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void ChaseMinigame::Awake() {
    m_subscriptions.push_back(GameplayEvents::SuspectCaught().Subscribe([this] { OnSuspectCaught(); }));
    m_subscriptions.push_back(GameplayEvents::MinigameLose().Subscribe([this] { ReturnToPatrolView(); }));
    m_subscriptions.push_back(
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { ReadSettings(); }));
}

void ChaseMinigame::OnDestroy() {
    // The callbacks capture this, so the subscriptions are released before the base is torn down.
    m_subscriptions.clear();
    Minigame::OnDestroy();
}

void ChaseMinigame::ReadSettings() {
    // Runs again on each settings update: new fail limits apply from the next check, but a new
    // suspect speed is not applied to a car already fleeing. Without settings the previous values
    // stay.
    if (const auto settings = Zarrow::GetGameSettings()) m_chaseSettings = settings->halvornGameSettings.chaseSettings;
}

void ChaseMinigame::Start() {
    Minigame::Start();
    // Has to precede StartMinigame, which takes the suspect's speed from these settings.
    ReadSettings();
    StartMinigame();
}

void ChaseMinigame::StartMinigame() {
    Minigame::StartMinigame();
    // The first-person event is sent from the camera change's callback, not straight away.
    ChangeCam(Location::CHASE, [] { GameplayEvents::SendInFirstPersonView(true); });
    if (PlayerCar* player = CarManager::GetCurrentPlayerCar()) player->ShowLights();
    m_car = StoredCar();
    Car* suspect = m_car.Get();
    // Without a stored car the screen and camera have still changed and the timer still runs; just
    // the suspect's set-up is skipped.
    if (!suspect) return;
    suspect->ScanComplete();
    suspect->TryToEscape(true);
    suspect->MarkAsChase(true);
    suspect->EnableTarget(true);
    if (IsDark()) suspect->SetChaseSpotlight(true);
    suspect->SetNewSpeed(m_chaseSettings.suspectChaseSpeed);
    suspect->SetAcceleration(GameplaySettings::Instance().suspectChaseAccel);
}

// --- Running -------------------------------------------------------------------------------------

void ChaseMinigame::Update() {
    // Any one flag ends the countdown, so Fail cannot run twice or after a catch.
    if (m_complete || m_caught || m_failed) return;
    m_runningTime += engine::Time::deltaTime();
    if (m_runningTime > m_chaseSettings.failTime) Fail();
}

void ChaseMinigame::PlayerCollision() {
    if (m_complete || m_caught || m_failed) return;
    ++m_collisionCount;
    // The limit itself loses: with failHits at 3, the third hit ends the chase.
    if (m_collisionCount >= m_chaseSettings.failHits) Fail();
}

// --- Lost ----------------------------------------------------------------------------------------

void ChaseMinigame::Fail() {
    // Set first, so that later hits, timer ticks and catch reports are ignored while the escape
    // plays out.
    m_failed = true;
    m_car = StoredCar();
    // With a chase speed of 20 the suspect leaves at 120.
    if (Car* suspect = m_car.Get()) suspect->SetNewSpeed(m_chaseSettings.suspectChaseSpeed * SPEED_MULTIPLIER);
    ReturnToPatrolView();
    StartCoroutine(EndEscape());
}

void ChaseMinigame::ReturnToPatrolView() {
    GameplayEvents::SendInFirstPersonView(false);
    ChangeCam(Location::CAR_PATROL);
}

engine::Routine ChaseMinigame::EndEscape() {
    co_await engine::WaitForSeconds{DELAY};
    // The car may have gone during the wait, so the reference is resolved again here.
    if (Car* suspect = m_car.Get()) {
        suspect->EnableTarget(false);
        suspect->MarkAsChase(false);
        suspect->ToggleOutline(false);
        suspect->gameObject()->SetActive(false);
    }
    // Clears the hand-over so that the deactivated car is not picked up as the stored car again.
    if (HandOverManager::Exist()) HandOverManager::Instance()->StoreCar(nullptr);
    GameplayEvents::SendMinigameLoseEvent();
    if (LevelManager::Exist()) {
        LevelManager* levels = LevelManager::Instance();
        levels->LoadMinigame(MinigameType::PATROL);
        levels->CompleteRobbery();
    }
}

// --- Caught --------------------------------------------------------------------------------------

void ChaseMinigame::OnSuspectCaught() {
    // The complete flag is not tested: SetComplete merely stops the ways to lose, and the catch is
    // still expected after it.
    if (m_failed || m_caught) return;
    m_caught = true;
    // The fade can outlive this play mode, so the callback holds a Ref and does nothing once the
    // object is gone.
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [self = engine::Ref<ChaseMinigame>(this)] {
        if (ChaseMinigame* alive = self.Get()) alive->OnFadedIn();
    });
}

void ChaseMinigame::OnFadedIn() {
    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::CHASE, true, MinigameType::CHASE);
    ResultsFlavourTextManager::Instance()->RecordDecision(PlayerChoice::CHASE);
    engine::VirtualCamera* camera =
        CameraManager::Exist() ? CameraManager::Instance()->GetCamera(Location::CHASE) : nullptr;
    // Stays null without a camera manager, chase camera or ChopperCam; the catch then finishes
    // without the helicopter shot.
    m_chopperCam = camera ? camera->GetComponent<ChopperCam>() : nullptr;
    AudioPlayer::Play(AudioPlayer::Sounds::PURSUIT_HELICOPTER);
    GameplayEvents::SendInFirstPersonView(false);
    if (ChopperCam* chopper = m_chopperCam.Get()) chopper->Enable(true);
    // Looked up afresh instead of through m_car, which was filled when the chase started.
    if (Car* suspect = StoredCar()) suspect->EnableTarget(false);
    StartCoroutine(FinishCatch());
}

engine::Routine ChaseMinigame::FinishCatch() {
    // Leaves the helicopter shot on view for the transition time before the result is sent.
    co_await engine::WaitForSeconds{GameplaySettings::Instance().sceneTransitionTime};
    GameplayEvents::SendMinigameWinEvent();
    // A full bar has completed the stage: the level-complete flow takes over.
    if (ProgressionManager::Instance()->CheckLevelComplete()) co_return;
    if (LevelManager::Exist()) LevelManager::Instance()->CompleteRobbery();
    GameplayEvents::SendForceCarsToSameSpeed(false, 0.0f);
    // Reached just when the stage goes on; it raises Completed, on which the game manager moves
    // the game on.
    MinigameComplete();
}
