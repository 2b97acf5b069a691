/*
 * Builds the patrol scene from three objects: the car manager, the road manager and the play mode
 * that uses both. Register stores the builder, which runs when the scene is loaded. The templates
 * are registered along with it, because the builder looks one up by name.
 */
#include "game/modes/PatrolScene.h"

#include "game/flow/LevelManager.h"
#include "game/modes/PatrolMinigame.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/TrafficCarTemplates.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadTemplates.h"
#include "game/scanner/ScannerTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"

namespace {

void BuildPatrolScene() {
    auto* carManager = engine::GameObject::Create("CarManager")->AddComponent<CarManager>();
    auto* roadManager = engine::GameObject::Create("RoadManager")->AddComponent<RoadManager>();
    // Each manager needs the other, so both are created before they are linked.
    roadManager->SetCarManager(carManager);
    carManager->SetRoadManager(roadManager);
    carManager->SetPlayerCarTemplate(engine::TemplateRegistry::Find(TrafficCarTemplates::PLAYER_CAR));
    auto* patrol = engine::GameObject::Create(LevelManager::PATROL_SCENE)->AddComponent<PatrolMinigame>();
    // Not removable, so an unforced clean-up by the level manager keeps the road and cars that the
    // chase works on.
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
