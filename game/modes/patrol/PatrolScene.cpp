#include "game/modes/patrol/PatrolScene.h"

#include "game/levels/LevelManager.h"
#include "game/modes/patrol/PatrolMinigame.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/RoadTemplates.h"
#include "game/patrol/ScannerTemplates.h"
#include "game/patrol/TrafficCarTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"

namespace {

void BuildPatrolScene() {
    auto* carManager = engine::GameObject::Create("CarManager")->AddComponent<CarManager>();
    auto* roadManager = engine::GameObject::Create("RoadManager")->AddComponent<RoadManager>();
    roadManager->SetCarManager(carManager);
    carManager->SetRoadManager(roadManager);
    carManager->SetPlayerCarTemplate(engine::TemplateRegistry::Find(TrafficCarTemplates::PLAYER_CAR));
    auto* patrol = engine::GameObject::Create(LevelManager::PATROL_SCENE)->AddComponent<PatrolMinigame>();
    patrol->Configure({.type = MinigameType::PATROL,
                       .screen = GameScreenManager::ScreenID::PATROLMINIGAMESCREEN,
                       .isRemovable = false});
    patrol->SetRoadManager(roadManager);
    patrol->SetCarManager(carManager);
}

}  // namespace

void PatrolScene::Register() {
    RoadTemplates::Register();
    TrafficCarTemplates::Register();
    ScannerTemplates::Register();
    engine::SceneRegistry::Register(LevelManager::PATROL_SCENE, BuildPatrolScene);
}
