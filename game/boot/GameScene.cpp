#include "game/boot/GameScene.h"

#include <string>

#include "game/cosmetics/ObjectCustomisationContent.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/levels/GameLevelOrderManager.h"
#include "game/levels/LevelData.h"
#include "game/modes/PatrolScene.h"
#include "game/themes/SceneLighting.h"
#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/ZarrowCanvas.h"
#include "sdk/economy/Legacy/BankDataMigrator.h"

namespace {

using engine::GameObject;

engine::ui::Canvas* BuildGameplayCanvas() {
    GameObject* canvasObject = GameObject::Create(std::string(GameScene::GAMEPLAY_CANVAS));
    canvasObject->AddComponent<engine::ui::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    auto* zarrowCanvas = canvasObject->AddComponent<ZRCore::UI::ZarrowCanvas>();
    zarrowCanvas->SetCanvas(canvas);
    zarrowCanvas->SetIsGameplayCanvas(true);
    return canvas;
}

void BuildGameScene() {
    engine::ui::Canvas* canvas = BuildGameplayCanvas();
    // The game scene loads once the SDK has started, so the bank and its buckets are there.
    GameObject::Create("BankDataMigrator")->AddComponent<ZRVorna::BankDataMigrator>();

    auto* mainLight = GameObject::Create("MainLight")->AddComponent<engine::Light>();
    mainLight->SetType(engine::LightType::Directional);
    GameObject::Create("SceneLighting")->AddComponent<SceneLighting>()->SetMainSceneLight(mainLight);
    GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();

    // The level order sits on the level manager's object, as the level manager expects.
    GameObject* levels = GameObject::Create("LevelManager");
    levels->AddComponent<GameLevelOrderManager>();
    levels->AddComponent<LevelManager>();

    auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->SetCanvas(canvas);
    game->SetSkyLineParent(GameObject::Create("SkyLine")->transform());

    ObjectCustomisationContent::Build();
}

}  // namespace

void GameScene::Register() {
    LevelData::RegisterRecordTypes();
    engine::SceneRegistry::Register(std::string(NAME), BuildGameScene);
    PatrolScene::Register();
    ObjectCustomisationContent::Register();
}
