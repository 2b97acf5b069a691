#include "game/boot/GameScene.h"

#include <array>
#include <string>
#include <utility>

#include "game/audio/AudioController.h"
#include "game/audio/AudioTrackAsset.h"
#include "game/cameras/CameraManager.h"
#include "game/config/Layers.h"
#include "game/cosmetics/ObjectCustomisationContent.h"
#include "game/drivers/CharacterManager.h"
#include "game/drivers/CharacterTemplates.h"
#include "game/drivers/DriverRoster.h"
#include "game/flow/FadeTransitionTemplate.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/levels/GameLevelOrderManager.h"
#include "game/levels/LevelData.h"
#include "game/modes/ChaseScene.h"
#include "game/modes/CityMapScene.h"
#include "game/modes/HelicopterScene.h"
#include "game/modes/InterrogationScene.h"
#include "game/modes/LicenseScene.h"
#include "game/modes/PatrolScene.h"
#include "game/modes/PoliceStoryScene.h"
#include "game/patrol/NumberPlateManager.h"
#include "game/patrol/RandomDriverManager.h"
#include "game/progression/ProgressionManager.h"
#include "game/screens/interrogation/InterrogationGameScreenTemplate.h"
#include "game/screens/popups/NewToolUnlockedPopUpTemplate.h"
#include "game/story/ChoiceButtonTemplates.h"
#include "game/themes/SceneLighting.h"
#include "game/themes/Skyline.h"
#include "game/themes/ThemeManager.h"
#include "game/tools/ToolManager.h"
#include "game/tools/ToolScriptable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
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

// The driver managers with the roster's content; they take it before they wake, so the pools are
// shuffled as loaded.
void BuildDriverManagers() {
    CharacterTemplates::Register();
    const auto roster = engine::Resources::Load<DriverRoster>(DriverRoster::PATH);
    const DriverRoster content = roster ? *roster : DriverRoster{};
    GameObject::Create("RandomDriverManager")
        ->AddComponent<RandomDriverManager>()
        ->SetDrivers(content.goodDrivers, content.mediumDrivers, content.badDrivers);
    GameObject::Create("CharacterManager")->AddComponent<CharacterManager>()->SetCharacterIDs(content.characters);
    GameObject::Create("NumberPlateManager")->AddComponent<NumberPlateManager>()->SetPlates(content.numberPlates);
}

// The progress bar and the tools: the bar pulses faster as it nears its new value, and every tool
// of the game is known, each unlocked by the backend's level list.
void BuildPatrolProgress() {
    GameObject::Create("ProgressionManager")
        ->AddComponent<ProgressionManager>()
        ->SetHapticsTimer(engine::AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 0.1f));
    GameObject::Create("ToolManager")
        ->AddComponent<ToolManager>()
        ->SetTools(engine::Resources::LoadAll<ToolScriptable>(ToolScriptable::FOLDER));
}

// The virtual camera of every camera location. The start screen's shows until the game first
// switches; the pursuit camera's noise is quiet until a ram shakes it.
void BuildCameras() {
    using Location = CameraManager::CameraLocation;
    static constexpr std::array<std::pair<Location, const char*>, 6> LOCATIONS{{
        {Location::START_SCREEN, "StartScreenCamera"},
        {Location::CAR_PATROL, "PatrolCamera"},
        {Location::CAR_PATROL_PURSUIT, "PursuitCamera"},
        {Location::INTERROGATION, "InterrogationCamera"},
        {Location::CHASE, "ChaseCamera"},
        {Location::VIP_SELL, "VIPSellCamera"},
    }};
    auto* cameras = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    for (const auto& [location, name] : LOCATIONS) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(cameras->transform(), false);
        auto* camera = object->AddComponent<engine::VirtualCamera>();
        camera->SetPriority(CameraManager::ACTIVE_PRIORITY);
        camera->SetEnabled(location == Location::START_SCREEN);
        if (location == Location::CAR_PATROL_PURSUIT) camera->AddNoise().amplitudeGain = 0.0f;
        cameras->SetCamera(location, camera);
    }
}

void BuildGameScene() {
    Layers::NameProjectLayers();
    engine::ui::Canvas* canvas = BuildGameplayCanvas();
    // The game scene loads once the SDK has started, so the bank and its buckets are there.
    GameObject::Create("BankDataMigrator")->AddComponent<ZRVorna::BankDataMigrator>();

    auto* mainLight = GameObject::Create("MainLight")->AddComponent<engine::Light>();
    mainLight->SetType(engine::LightType::Directional);
    GameObject::Create("SceneLighting")->AddComponent<SceneLighting>()->SetMainSceneLight(mainLight);
    GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
    BuildDriverManagers();

    // The level order sits on the level manager's object, as the level manager expects.
    GameObject* levels = GameObject::Create("LevelManager");
    levels->AddComponent<GameLevelOrderManager>();
    levels->AddComponent<LevelManager>();

    auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->SetCanvas(canvas);
    GameObject* skyline = GameObject::Create("SkyLine");
    // The game scene has no camera for the skyline to keep to, so it keeps its place; it still
    // steps aside for the VIP mode.
    skyline->AddComponent<Skyline>();
    game->SetSkyLineParent(skyline->transform());

    GameObject::Create("AudioController")->AddComponent<AudioController>();
    BuildCameras();

    ObjectCustomisationContent::Build();

    BuildPatrolProgress();
}

}  // namespace

void GameScene::Register() {
    LevelData::RegisterRecordTypes();
    engine::SceneRegistry::Register(std::string(NAME), BuildGameScene);
    PatrolScene::Register();
    InterrogationScene::Register();
    FadeTransitionTemplate::Register();
    AudioTrackAsset::Register();
    ObjectCustomisationContent::Register();
    ChaseScene::Register();
    LicenseScene::Register();
    HelicopterScene::Register();
    CityMapScene::Register();
    PoliceStoryScene::Register();
    ChoiceButtonTemplates::Register();
    NewToolUnlockedPopUpTemplate::Register();
    InterrogationGameScreenTemplate::Register();
}
