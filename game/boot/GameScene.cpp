#include "game/boot/GameScene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/audio/AudioController.h"
#include "game/audio/AudioTrackAsset.h"
#include "game/cameras/CameraManager.h"
#include "game/cameras/CameraTooMuchZ.h"
#include "game/config/Layers.h"
#include "game/config/Tags.h"
#include "game/cosmetics/ObjectCustomisationContent.h"
#include "game/debug/DebugWidgetsScene.h"
#include "game/flow/GameManager.h"
#include "game/levels/GameLevelOrderManager.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelManager.h"
#include "game/modes/chase/ChaseScene.h"
#include "game/modes/citymap/CityMapScene.h"
#include "game/modes/cpi/CPICaptureScene.h"
#include "game/modes/helicopter/HelicopterScene.h"
#include "game/modes/interrogation/InterrogationScene.h"
#include "game/modes/licence/LicenseScene.h"
#include "game/modes/patrol/PatrolScene.h"
#include "game/modes/story/PoliceStoryScene.h"
#include "game/patrol/ChopperCam.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/CharacterTemplates.h"
#include "game/patrol/drivers/DriverRoster.h"
#include "game/patrol/drivers/NumberPlateManager.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/progression/ProgressionManager.h"
#include "game/screens/chase/ChaseGameScreenTemplate.h"
#include "game/screens/citymap/CityMapButton.h"
#include "game/screens/citymap/CityMapScreenTemplate.h"
#include "game/screens/interrogation/InterrogationGameScreenTemplate.h"
#include "game/screens/leaderboard/LeaderboardScreenTemplate.h"
#include "game/screens/levelcomplete/LevelCompleteScreenTemplate.h"
#include "game/screens/patrol/PatrolGameScreenTemplate.h"
#include "game/screens/popups/NewToolUnlockedPopUpTemplate.h"
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"
#include "game/screens/popups/QuickTimeEventRewardPopupTemplate.h"
#include "game/screens/start/ForceUpgrades.h"
#include "game/screens/start/ShellScreenTemplates.h"
#include "game/screens/start/StartScreenTemplate.h"
#include "game/screens/start/StartScreenVariantTemplate.h"
#include "game/screens/story/ChoiceButtonTemplates.h"
#include "game/themes/SceneLighting.h"
#include "game/themes/Skyline.h"
#include "game/themes/ThemeManager.h"
#include "game/tools/ToolManager.h"
#include "game/tools/ToolScriptable.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/ZarrowCanvas.h"
#include "sdk/economy/Legacy/BankDataMigrator.h"

namespace {

using engine::GameObject;

#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif

constexpr std::string_view THEME_ICONS = "ThemeIcons";
// The lighting of the city map and of the helicopter chase, which replace the theme's own.
constexpr const char* CITY_MAP_LIGHTING = "Themes/Lighting/CityMap";
constexpr const char* VIP_LIGHTING = "Themes/Lighting/VIP";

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

// The main camera with its brain, and the virtual camera of every camera location. The start
// screen's shows until the game first switches; the pursuit camera's noise is quiet until a ram
// shakes it. The cameras on the patrol car move with the world shift.
engine::Transform* BuildCameras() {
    using Location = CameraManager::CameraLocation;
    static constexpr std::array<std::pair<Location, const char*>, 6> LOCATIONS{{
        {Location::START_SCREEN, "StartScreenCamera"},
        {Location::CAR_PATROL, "PatrolCamera"},
        {Location::CAR_PATROL_PURSUIT, "PursuitCamera"},
        {Location::INTERROGATION, "InterrogationCamera"},
        {Location::CHASE, "ChaseCamera"},
        {Location::VIP_SELL, "VIPSellCamera"},
    }};
    GameObject* mainCamera = GameObject::Create(std::string(GameScene::MAIN_CAMERA));
    mainCamera->SetTag(std::string(Tags::MAIN_CAMERA));
    mainCamera->AddComponent<engine::Camera>();
    auto* brain = mainCamera->AddComponent<engine::CameraBrain>();
    brain->SetDefaultBlend({engine::CameraBlendDefinition::Style::EaseInOut, GameScene::CAMERA_BLEND_TIME});

    auto* cameras = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    cameras->SetBrain(brain);
    std::vector<CameraManager::CameraConfig> configs;
    for (const auto& [location, name] : LOCATIONS) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(cameras->transform(), false);
        auto* camera = object->AddComponent<engine::VirtualCamera>();
        camera->SetPriority(location == Location::START_SCREEN ? CameraManager::ENABLED : CameraManager::DISABLED);
        if (location == Location::CAR_PATROL_PURSUIT) camera->AddNoise().amplitudeGain = 0.0f;
        // The helicopter shot of a caught suspect is taken through the chase camera.
        if (location == Location::CHASE) object->AddComponent<ChopperCam>();
        if (location == Location::START_SCREEN || location == Location::CAR_PATROL ||
            location == Location::CAR_PATROL_PURSUIT)
            object->AddComponent<CameraTooMuchZ>();
        configs.push_back({camera, location});
    }
    cameras->SetCameras(std::move(configs));
    return mainCamera->transform();
}

// The icon of each theme, named after the theme, which the level complete screen shows beside its
// theme bar.
std::vector<ThemeManager::ThemeIcons> ThemeIcons() {
    std::vector<ThemeManager::ThemeIcons> icons;
    for (auto& icon : engine::Resources::LoadAll<engine::Sprite>(THEME_ICONS)) icons.push_back({icon->name, icon});
    return icons;
}

void BuildGameScene() {
    Layers::NameProjectLayers();
    engine::ui::Canvas* canvas = BuildGameplayCanvas();
    // The game scene loads once the SDK has started, so the bank and its buckets are there.
    GameObject::Create("BankDataMigrator")->AddComponent<ZRVorna::BankDataMigrator>();

    auto* mainLight = GameObject::Create("MainLight")->AddComponent<engine::Light>();
    mainLight->SetType(engine::LightType::Directional);
    GameObject::Create("SceneLighting")->AddComponent<SceneLighting>()->SetMainSceneLight(mainLight);
    auto* themes = GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
    themes->SetThemeIcons(ThemeIcons());
    themes->SetCityMapLighting(engine::Resources::Load<LightingScriptable>(CITY_MAP_LIGHTING));
    themes->SetVipLighting(engine::Resources::Load<LightingScriptable>(VIP_LIGHTING));
    BuildDriverManagers();

    // The level order sits on the level manager's object, as the level manager expects.
    GameObject* levels = GameObject::Create("LevelManager");
    levels->AddComponent<GameLevelOrderManager>();
    levels->AddComponent<LevelManager>();

    auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->SetCanvas(canvas);
    engine::Transform* mainCamera = BuildCameras();
    GameObject* skyline = GameObject::Create("SkyLine");
    skyline->AddComponent<Skyline>()->SetTarget(mainCamera);
    game->SetSkyLineParent(skyline->transform());

    GameObject::Create("AudioController")->AddComponent<AudioController>();

    ObjectCustomisationContent::Build();

    BuildPatrolProgress();
}

}  // namespace

void GameScene::Register() {
    LevelData::RegisterRecordTypes();
    engine::SceneRegistry::Register(std::string(NAME), BuildGameScene);
    PatrolScene::Register();
    InterrogationScene::Register();
    LicenseScene::Register();
    ChaseScene::Register();
    ChaseGameScreenTemplate::Register();
    CityMapScene::Register();
    PopUpFadeTransitionTemplates::Register();
    AudioTrackAsset::Register();
    ObjectCustomisationContent::Register();
    HelicopterScene::Register();
    ChoiceButtonTemplates::Register();
    PoliceStoryScene::Register();
    NewToolUnlockedPopUpTemplate::Register();
    QuickTimeEventRewardPopupTemplate::Register();
    StartScreenTemplate::Register();
    StartScreenVariantTemplate::Register();
    ShellScreenTemplates::Register();
    PatrolGameScreenTemplate::Register();
    InterrogationGameScreenTemplate::Register();
    LevelCompleteScreenTemplate::Register();
    LeaderboardScreenTemplate::Register();
    CityMapScreenTemplate::Register();
    ForceUpgrades::SetCityMapHintQuery(&CityMapButton::FtueActive);
    // Loaded by name only, to record the game's ad creatives.
    CPICaptureScene::Register();
    // The development widgets stay out of shipped builds.
    if constexpr (DEBUG_BUILD) DebugWidgetsScene::Register();
}
