/*
 * Registers a builder that puts the chase play mode and two analytics components on one object
 * named after the scene. Nothing is created until the scene is loaded.
 */
#include "game/modes/chase/ChaseScene.h"

#include "game/analytics/CarChaseAnalytics.h"
#include "game/analytics/PursuitAnalytics.h"
#include "game/levels/LevelManager.h"
#include "game/modes/chase/ChaseMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"

void ChaseScene::Register() {
    engine::SceneRegistry::Register(LevelManager::CHASE_SCENE, [] {
        engine::GameObject* root = engine::GameObject::Create(LevelManager::CHASE_SCENE);
        // Configured while the scene is being built, because the play mode's Start passes on the
        // removable flag and shows the screen.
        root->AddComponent<ChaseMinigame>()->Configure({.type = MinigameType::CHASE,
                                                        .screen = GameScreenManager::ScreenID::CHASE_GAME_SCREEN,
                                                        .isRemovable = true});
        root->AddComponent<PursuitAnalytics>();
        root->AddComponent<CarChaseAnalytics>();
    });
}
