#include "game/boot/GameScene.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/ZarrowCanvas.h"
#include "sdk/economy/Legacy/BankDataMigrator.h"

namespace {

void BuildGameScene() {
    engine::GameObject* canvasObject = engine::GameObject::Create(std::string(GameScene::GAMEPLAY_CANVAS));
    canvasObject->AddComponent<engine::ui::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    auto* zarrowCanvas = canvasObject->AddComponent<ZRCore::UI::ZarrowCanvas>();
    zarrowCanvas->SetCanvas(canvas);
    zarrowCanvas->SetIsGameplayCanvas(true);
    // The game scene loads once the SDK has started, so the bank and its buckets are there.
    engine::GameObject::Create("BankDataMigrator")->AddComponent<ZRVorna::BankDataMigrator>();
}

}  // namespace

void GameScene::Register() { engine::SceneRegistry::Register(std::string(NAME), BuildGameScene); }
