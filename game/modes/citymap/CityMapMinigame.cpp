/*
 * Sets the city map going and clears up after it. Awake hands out the settings and fills the
 * registry, so both are in place when Start turns to the camera, the visit count and the two
 * coroutines. Update then polls for an advertisement, held back by a flag that the ad events
 * switch. OnLeaving ends the coroutines, and OnDestroy undoes the changes made to the cameras.
 */
#include "game/modes/citymap/CityMapMinigame.h"

#include <algorithm>
#include <string>

#include "game/cameras/CameraManager.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/modes/citymap/CitySound.h"
#include "game/modes/citymap/CopCarManager.h"
#include "game/modes/citymap/CrimeManager.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/modes/citymap/MoneyManager.h"
#include "game/modes/citymap/ZoneManager.h"
#include "game/save/BucketGameplay.h"
#include "game/themes/SceneLighting.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace {

// The lens is read, changed and written back whole, so its other settings survive.
void SetOrthographic(engine::VirtualCamera& camera, bool orthographic, float size) {
    engine::LensSettings lens = camera.lens();
    lens.orthographic = orthographic;
    lens.orthographicSize = size;
    camera.SetLens(lens);
}

}  // namespace

void CityMapMinigame::SetParts(const Parts& parts) {
    m_minigameCamera = parts.minigameCamera;
    m_settings = parts.settings;
    m_dragCamera = parts.dragCamera;
    m_copCarManager = parts.copCarManager;
    m_crimeManager = parts.crimeManager;
    m_moneyManager = parts.moneyManager;
    m_zoneManager = parts.zoneManager;
    m_fovOrthographic = parts.fovOrthographic;
}

// Each manager reference is tested, so a map that lacks one still wakes. The subscriptions capture
// this and are therefore dropped in OnDestroy.
void CityMapMinigame::Awake() {
    if (m_copCarManager) m_copCarManager->SetSettings(m_settings);
    if (m_crimeManager) m_crimeManager->SetSettings(m_settings);
    if (m_moneyManager) m_moneyManager->SetSettings(m_settings);
    if (m_zoneManager) m_zoneManager->SetSettings(m_settings);
    if (m_crimeManager) m_activeTransforms.AddCityManager(*m_crimeManager);
    if (m_copCarManager) m_activeTransforms.AddCityManager(*m_copCarManager);
    if (m_moneyManager) m_activeTransforms.AddCityManager(*m_moneyManager);
    if (m_zoneManager) m_activeTransforms.AddCityManager(*m_zoneManager);
    m_leaving = GameplayEvents::LeavingCityMap().Subscribe([this] { OnLeaving(); });
    m_adStarted = ZRAds::Ads::AdEvents::AdStartedShow().Subscribe([this] { m_isShowingAd = true; });
    m_adShown = ZRAds::Ads::AdEvents::AdShown().Subscribe([this](const std::string&) { m_isShowingAd = false; });
    // Clearing the flag on failure matters as well: otherwise one failed ad would end the requests
    // for the rest of the visit.
    m_adFailed = ZRAds::Ads::AdEvents::AdFailedShow().Subscribe([this] { m_isShowingAd = false; });
}

void CityMapMinigame::Start() {
    Minigame::Start();
    if (m_minigameCamera) SetOrthographic(*m_minigameCamera, true, m_fovOrthographic);
    // Kept in a member because it sits on the main camera, not on this object, and has to be taken
    // off again in OnDestroy.
    if (engine::Camera* main = engine::Camera::main())
        m_raycaster = main->gameObject()->AddComponent<engine::ui::PhysicsRaycaster>();
    if (SceneLighting::Exist()) SceneLighting::Instance()->SetUpLights();
    CitySound::PlayOnce(&ZRAudio::AudioSoundList::mapOpen);
    StartMinigame();
    m_zoom = StartCoroutine(ZoomOut(m_fovOrthographic));
    m_radio = StartCoroutine(PoliceRadio());
    (void)BucketGameplay::IncrementAndSetTimesVisitedCityMap(1);
    Zarrow::Save();
}

void CityMapMinigame::StartMinigame() {
    GameplayEvents::SendMinigameStarted(MinigameType());
    BucketGameplay::SetMapFtueLastShown(ZRCore::Umbrella::GameCoreAccess::CurrentLevel());
    Zarrow::Save();
}

// The size grows linearly from ZOOM_AMOUNT to the target: from 5 to 11, half a second gives 5 +
// 0.5 * 6 = 8.
engine::Routine CityMapMinigame::ZoomOut(float target) {
    float t = 0.0f;
    while (t < CAMERA_ZOOM_TIME) {
        t += engine::Time::deltaTime();
        // t serves directly as the fraction because the zoom lasts 1 second; with another
        // CAMERA_ZOOM_TIME it would have to be divided by that time.
        if (m_minigameCamera)
            SetOrthographic(*m_minigameCamera, true, ZOOM_AMOUNT + std::clamp(t, 0.0f, 1.0f) * (target - ZOOM_AMOUNT));
        co_await engine::NextFrame{};
    }
    // Reached only when the loop runs out: leaving the map during the zoom stops the routine, and
    // the event is not sent.
    GameplayEvents::SendCityTransitionFinishedEvent();
}

engine::Routine CityMapMinigame::PoliceRadio() {
    co_await engine::WaitForSeconds{RADIO_WAIT_TIME};
    CitySound::PlayOnce(&ZRAudio::AudioSoundList::policeRadio);
}

void CityMapMinigame::Update() {
    Minigame::Update();
    if (m_isShowingAd) return;
    ZRCore::Umbrella::AdsAccess* ads = ZRCore::Umbrella::Ads();
    if (ads && ads->CanShowInterstitialAd(std::string(AdLocations::INT_META_PASSIVE)))
        Zarrow::ShowInterstitialAd(std::string(AdLocations::INT_META_PASSIVE), {});
}

void CityMapMinigame::OnLeaving() {
    StopCoroutine(m_zoom);
    StopCoroutine(m_radio);
}

void CityMapMinigame::OnDestroy() {
    m_leaving.Reset();
    m_adStarted.Reset();
    m_adShown.Reset();
    m_adFailed.Reset();
    // Only the projection goes back; the size is written as it stands.
    if (m_minigameCamera) SetOrthographic(*m_minigameCamera, false, m_minigameCamera->lens().orthographicSize);
    if (m_raycaster) engine::Object::Destroy(m_raycaster.Get());
    if (CameraManager::Exist()) CameraManager::Instance()->EnableMainCamera(true);
    if (engine::Camera* main = engine::Camera::main()) main->SetOrthographic(false);
}
