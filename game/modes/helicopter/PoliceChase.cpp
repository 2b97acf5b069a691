/*
 * Steps the chase through its timelines. Start leads to StartMinigame, which plays the start
 * timeline; its signal comes in through StartEnded and plays the loop. The chase-ended event plays
 * the end timeline, whose signal comes in through SuspectCaught and goes out as an event.
 */
#include "game/modes/helicopter/PoliceChase.h"

#include "game/audio/GameAudio.h"
#include "game/audio/ProjectAudioChannels.h"
#include "game/cameras/CameraManager.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/themes/SceneLighting.h"
#include "platform/engine/Camera.h"
#include "platform/engine/timeline/PlayableDirector.h"

namespace {

// An empty reference is skipped without an error, but that timeline's signal then does not come,
// so a step waiting for it does not run.
void PlayTimeline(const engine::Ref<engine::timeline::PlayableDirector>& timeline) {
    if (engine::timeline::PlayableDirector* director = timeline.Get()) director->Play();
}

}  // namespace

void PoliceChase::SetParts(const Parts& parts) {
    m_scene = parts.scene;
    m_startScene = parts.startScene;
    m_loopScene = parts.loopScene;
    m_endScene = parts.endScene;
}

void PoliceChase::Awake() {
    // m_endScene is read when the event arrives, not here, so SetParts may still be called after
    // Awake.
    m_policeChaseEnded = GameplayEvents::PoliceChaseEnded().Subscribe([this] { PlayTimeline(m_endScene); });
    m_mainCamera = engine::Camera::main();
    if (SceneLighting::Exist()) {
        SceneLighting::Instance()->UpdateSceneLighting();
        SceneLighting::Instance()->SetupFPCLighting();
    }
}

void PoliceChase::Start() {
    Minigame::Start();
    Zarrow::StopSFX(static_cast<int>(ProjectAudioChannels::Channels::CHANNEL_SFX2));
    GameAudio::ResetAudio();
    GameAudio::Helicopter();
    StartMinigame();
}

void PoliceChase::OnDestroy() {
    m_policeChaseEnded.Reset();
    // The camera is checked because it may be gone before this object is.
    if (engine::Camera* camera = m_mainCamera.Get()) camera->SetEnabled(true);
    Minigame::OnDestroy();
}

void PoliceChase::StartMinigame() {
    Minigame::StartMinigame();
    PlayTimeline(m_startScene);
    if (engine::GameObject* scene = m_scene.Get()) scene->SetActive(true);
    if (CameraManager::Exist()) CameraManager::Instance()->SwitchCameraUpdate(false);
}

void PoliceChase::StartEnded() { PlayTimeline(m_loopScene); }

void PoliceChase::SuspectCaught() { GameplayEvents::SendSuspectCaught(); }
