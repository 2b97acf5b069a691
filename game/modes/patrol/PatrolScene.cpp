#include "game/modes/patrol/PatrolScene.h"

#include "game/analytics/CarResultAnalytics.h"
#include "game/analytics/LevelEndAnalytics.h"
#include "game/levels/LevelManager.h"
#include "game/modes/helicopter/ChopperIntroTemplate.h"
#include "game/modes/patrol/PatrolMinigame.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/RoadTemplates.h"
#include "game/patrol/ScannerTemplates.h"
#include "game/patrol/TrafficCarTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"

namespace {

void BuildPatrolScene() {
    engine::GameObject* root = engine::GameObject::Create(LevelManager::PATROL_SCENE);
    auto* carManager = engine::GameObject::Create("CarManager")->AddComponent<CarManager>();
    // Below the scene's root, so that the road goes with the scene: a singleton on a root object is
    // kept across scene loads, and at a level's reset the next patrol scene's road would then give
    // way to the old one, whose chunks and cars are gone.
    engine::GameObject* roadObject = engine::GameObject::Create("RoadManager");
    roadObject->transform()->SetParent(root->transform(), false);
    auto* roadManager = roadObject->AddComponent<RoadManager>();
    roadManager->SetCarManager(carManager);
    carManager->SetRoadManager(roadManager);
    carManager->SetPlayerCarTemplate(engine::TemplateRegistry::Find(TrafficCarTemplates::PLAYER_CAR));
    auto* patrol = root->AddComponent<PatrolMinigame>();
    patrol->Configure({.type = MinigameType::PATROL,
                       .screen = GameScreenManager::ScreenID::PATROLMINIGAMESCREEN,
                       .isRemovable = false});
    patrol->SetRoadManager(roadManager);
    patrol->SetCarManager(carManager);
    // The patrol stays loaded while the interrogation runs, so a car's result is heard to its end.
    root->AddComponent<CarResultAnalytics>();
    root->AddComponent<LevelEndAnalytics>();
    // Flies in over the patrol car on a VIP level.
    ChopperIntroTemplate::Add(*root);
}

}  // namespace

void PatrolScene::Register() {
    RoadTemplates::Register();
    TrafficCarTemplates::Register();
    ScannerTemplates::Register();
    engine::SceneRegistry::Register(LevelManager::PATROL_SCENE, BuildPatrolScene);
}
