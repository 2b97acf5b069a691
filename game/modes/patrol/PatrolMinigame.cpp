#include "game/modes/patrol/PatrolMinigame.h"

#include "game/audio/AudioPlayer.h"
#include "game/cameras/CameraManager.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/RoadManager.h"
#include "platform/engine/GameObject.h"

namespace {

void ShowPatrolCamera() {
    if (CameraManager::Exist()) CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::CAR_PATROL);
}

}  // namespace

void PatrolMinigame::StartMinigame() {
    Minigame::StartMinigame();
    ShowPatrolCamera();
    if (CarManager* cars = m_carManager.Get()) cars->ClearUsedCars();
}

void PatrolMinigame::CleanUp() {
    if (CarManager* cars = m_carManager.Get()) cars->ClearUsedCars();
}

void PatrolMinigame::Awake() { ShowPatrolCamera(); }

void PatrolMinigame::Start() {
    Minigame::Start();
    if (RoadManager* road = m_roadManager.Get()) road->Begin();
    if (CarManager* cars = m_carManager.Get()) cars->Begin();
    AudioPlayer::Play(AudioPlayer::Sounds::PATROL_NORMAL_DRIVING);
}

void PatrolMinigame::OnDestroy() {
    // The road manager is a singleton, which outlives scene unloads; the road belongs to this scene
    // and goes with it, so the next patrol scene lays a road of its own.
    if (RoadManager* road = m_roadManager.Get()) engine::Object::Destroy(road->gameObject());
    Minigame::OnDestroy();
}
