/*
 * Assembles the city map's object tree in code. Register files a builder under each template name
 * and one for the scene; the scene builder looks the templates up by name, so registration has to
 * come first. Parts are created before whatever refers to them: the camera before the managers
 * that use it, and the managers before the play mode that takes them all. Everything hangs under
 * one root object named after the level.
 */
#include "game/modes/citymap/CityMapScene.h"

#include <array>
#include <string>
#include <vector>

#include "game/analytics/CityMapAnalytics.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/modes/citymap/CityCrime.h"
#include "game/modes/citymap/CityLockedItem.h"
#include "game/modes/citymap/CityMapMinigame.h"
#include "game/modes/citymap/CityMapSettings.h"
#include "game/modes/citymap/CityNavMesh.h"
#include "game/modes/citymap/CopCar.h"
#include "game/modes/citymap/CopCarManager.h"
#include "game/modes/citymap/CrimeManager.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/modes/citymap/LockedZone.h"
#include "game/modes/citymap/MapFTUE.h"
#include "game/modes/citymap/Money.h"
#include "game/modes/citymap/MoneyManager.h"
#include "game/modes/citymap/ZoneManager.h"
#include "game/screens/ClickAction.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::CreateChild;
using engine::GameObject;
using engine::Vector3;
using Parts = ZRCore::UI::TemplateParts;

// The camera looks straight down on the map, so the point it glides to is the point under it.
const Vector3 CAMERA_START{0.0f, 100.0f, 0.0f};
// A quarter turn about x tips the view straight down. The play mode makes the camera orthographic,
// so its height of 100 does not affect how large things look.
const Vector3 CAMERA_ANGLES{90.0f, 0.0f, 0.0f};
// The roads span -28 to 28 on x and z (see the navigation mesh).
constexpr float MAP_HALF_EXTENT = 28.0f;
// At this speed a straight run across the 56 units of the map takes 7 seconds.
constexpr float AGENT_SPEED = 8.0f;
const engine::Color LOCKED_COLOUR{0.35f, 0.35f, 0.4f, 1.0f};
const engine::Color UNLOCKED_COLOUR{0.85f, 0.8f, 0.7f, 1.0f};

// The position is used twice, for the territory and for its building, which have different
// parents.
struct TerritoryPlan {
    const char* name;
    Vector3 position;
};
// Territories by unlock order, each on a block of the grid.
constexpr std::array TERRITORIES{
    TerritoryPlan{"Territory0", {-16.0f, 0.0f, 16.0f}},
    TerritoryPlan{"Territory1", {16.0f, 0.0f, 16.0f}},
    TerritoryPlan{"Territory2", {16.0f, 0.0f, -16.0f}},
};

AnimatorHelper* AddAnimator(GameObject& object, std::string_view controller) {
    object.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(std::string(controller)));
    return object.AddComponent<AnimatorHelper>();
}

// A world collider that the pointer reaches through the main camera's physics raycaster.
void AddTapArea(GameObject& object, float radius) {
    auto* collider = object.AddComponent<engine::SphereCollider>();
    collider->SetRadius(radius);
    // A trigger registers taps and contacts without pushing other bodies.
    collider->SetIsTrigger(true);
}

void BuildCrime(GameObject& root) {
    root.AddComponent<CityCrime>()->SetAnimator(AddAnimator(root, CityMapScene::CRIME_ANIMATOR));
    AddTapArea(root, 1.0f);
}

void BuildCopCar(GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(AGENT_SPEED);
    agent->SetAngularSpeed(360.0f);
    auto* route = CreateChild(root, "Route")->AddComponent<engine::LineRenderer>();
    // The line is a child of the car, so local points would be carried along as the car drives;
    // world points stay on the road.
    route->SetUseWorldSpace(true);
    root.AddComponent<CopCar>()->SetParts(agent, route);
    AddTapArea(root, 1.0f);
    // A moving trigger needs a body to report its contacts.
    root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
}

void BuildMoney(GameObject& root) {
    GameObject* forceField = CreateChild(root, "ForceField");
    root.AddComponent<Money>()->SetParts(forceField, AddAnimator(root, CityMapScene::MONEY_ANIMATOR));
    // Wider than for crimes and cars: a tap 1.2 units from the centre hits a coin but would miss
    // either of those.
    AddTapArea(root, 1.5f);
}

// A building of the territory, outside the territory's own object, so that it stays when the
// territory goes off the map.
CityLockedItem* AddBuilding(GameObject& buildings, const TerritoryPlan& plan) {
    GameObject* building = CreateChild(buildings, std::string(plan.name) + "Building", plan.position);
    auto* renderer = building->AddComponent<engine::MeshRenderer>();
    // A new material for each building, so that fading one leaves the colour of the others alone.
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("CityBuilding"));
    auto* item = building->AddComponent<CityLockedItem>();
    item->SetColours(LOCKED_COLOUR, UNLOCKED_COLOUR, false);
    item->SetAsLocked();
    return item;
}

LockedZone* AddTerritory(GameObject& zones, GameObject& buildings, int order) {
    // The order doubles as the index, so it must be 0 to 2; the array access does not check it.
    const TerritoryPlan& plan = TERRITORIES[static_cast<std::size_t>(order)];
    GameObject* object = CreateChild(zones, plan.name, plan.position);
    object->AddComponent<engine::BoxCollider>()->SetSize({8.0f, 4.0f, 8.0f});
    GameObject* locked = CreateChild(*object, "LockedAssets");
    GameObject* unlockable = CreateChild(*object, "UnlockedAssets");
    // Switched off while still empty; the text added to it below stays hidden until this parent is
    // switched on.
    unlockable->SetActive(false);
    auto* zone = object->AddComponent<LockedZone>();
    // The initialisers run in the order written: the animator, the two texts, then the building,
    // which goes under a different parent.
    zone->SetParts({.unlockOrder = order,
                    .animator = AddAnimator(*object, CityMapScene::ZONE_ANIMATOR),
                    .level = CreateChild(*locked, "Level")->AddComponent<engine::TextMesh>(),
                    .unlock = CreateChild(*unlockable, "Unlock")->AddComponent<engine::TextMesh>(),
                    .lockedItems = {AddBuilding(buildings, plan)},
                    .lockedAssets = locked,
                    .unlockedAssets = unlockable});
    return zone;
}

DragCamera* BuildCamera(GameObject& root, engine::VirtualCamera*& camera) {
    GameObject* object = CreateChild(root, "CityMapCamera", CAMERA_START);
    object->transform()->SetRotation(engine::QuaternionMath::Euler(CAMERA_ANGLES));
    camera = object->AddComponent<engine::VirtualCamera>();
    camera->SetPriority(CityMapScene::CAMERA_PRIORITY);
    auto* drag = object->AddComponent<DragCamera>();
    drag->SetCamera(camera);
    drag->SetOffset(Vector3(0.0f));
    // The same limits serve both axes because the road grid is square and centred on the origin.
    drag->SetBounds(-MAP_HALF_EXTENT, MAP_HALF_EXTENT, -MAP_HALF_EXTENT, MAP_HALF_EXTENT);
    return drag;
}

// The tutorial's overlay: the blocker over everything, the darkening with the hand and the
// button that collects the coin shown.
void BuildTutorial(GameObject& root) {
    GameObject* object = CreateChild(root, "MapFTUE");
    Parts::AddRect(*object, {0.0f, 0.0f}, {1.0f, 1.0f});
    object->AddComponent<engine::ui::Canvas>()->SetSortingOrder(CityMapScene::TUTORIAL_SORTING_ORDER);
    auto* tutorial = object->AddComponent<MapFTUE>();
    GameObject& blocker = Parts::AddChild(*object, "InputBlocker", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Fully transparent, yet the image still takes pointer input, since its raycast target is left
    // on, unlike that of the hand below.
    blocker.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    GameObject& fade = Parts::AddChild(*object, "Fade", {0.0f, 0.0f}, {1.0f, 1.0f});
    fade.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    const auto collect = Parts::AddButton(fade, "CollectButton", {0.35f, 0.4f}, {0.65f, 0.5f});
    collect.label.SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::CityMap_Collect)));
    // The button calls into the tutorial component, which therefore has to exist already, though
    // its own parts are handed over only at the end.
    ClickAction::Bind(collect.button, *tutorial, &MapFTUE::OnCollectPressed);
    GameObject& hand = Parts::AddChild(fade, "Hand", {0.55f, 0.3f}, {0.65f, 0.4f});
    // A tap that lands on the hand passes through to whatever lies under it.
    hand.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    tutorial->SetParts({.inputBlocker = &blocker, .fade = &fade, .hand = &hand});
}

// An empty name leaves the manager without a template. Its GetElement would then log an error and
// give null, so such a manager takes its elements through AddElement only.
template <typename Manager>
Manager* AddManager(GameObject& root, const char* name, std::string_view prefab) {
    auto* manager = CreateChild(root, name)->AddComponent<Manager>();
    if (!prefab.empty()) manager->SetPrefab(engine::TemplateRegistry::Find(prefab));
    return manager;
}

void BuildCityMapScene() {
    GameObject* root = GameObject::Create(LevelManager::CITY_MAP);
    // The navigation data comes before the managers, whose placement queries run on it.
    root->AddComponent<CityNavMesh>()->SetData(engine::Resources::Load<engine::NavMeshData>(CityNavMesh::PATH));
    // If the asset is not found, the defaults are used below. Their sampling area is 0 by 0, so
    // each random point is the origin, and the retry bound becomes 0 * 0 = 0, which leaves a
    // single attempt for each placement.
    const auto settings = engine::Resources::Load<CityMapSettings>(CityMapSettings::PATH);

    engine::VirtualCamera* camera = nullptr;
    DragCamera* drag = BuildCamera(*root, camera);
    auto* crimes = AddManager<CrimeManager>(*root, "CrimeManager", CityMapScene::CRIME_TEMPLATE);
    auto* cars = AddManager<CopCarManager>(*root, "CopCarManager", CityMapScene::COP_CAR_TEMPLATE);
    auto* money = AddManager<MoneyManager>(*root, "MoneyManager", CityMapScene::MONEY_TEMPLATE);
    money->SetCamera(drag);
    auto* zones = AddManager<ZoneManager>(*root, "ZoneManager", {});
    zones->SetCamera(drag);
    GameObject* buildings = CreateChild(*root, "Buildings");
    std::vector<LockedZone*> territories;
    // Runs 0, 1, 2, so a territory's index in the vector equals its unlock order.
    for (int order = 0; order < static_cast<int>(TERRITORIES.size()); ++order)
        territories.push_back(AddTerritory(*zones->gameObject(), *buildings, order));
    zones->SetZones(std::move(territories));

    auto* map = root->AddComponent<CityMapMinigame>();
    map->Configure({.type = MinigameType::CITY_MAP, .screen = std::nullopt, .isRemovable = true});
    // Has to happen before the component wakes, since its Awake passes the settings on and
    // registers the managers given here.
    map->SetParts({.minigameCamera = camera,
                   .settings = settings ? *settings : CityMapSettings{},
                   .dragCamera = drag,
                   .copCarManager = cars,
                   .crimeManager = crimes,
                   .moneyManager = money,
                   .zoneManager = zones});
    BuildTutorial(*root);
    root->AddComponent<CityMapAnalytics>();
}

}  // namespace

// These are the same constants that BuildCityMapScene passes to AddManager, which is what ties
// each manager to its builder.
void CityMapScene::Register() {
    engine::TemplateRegistry::Register(std::string(CRIME_TEMPLATE), BuildCrime);
    engine::TemplateRegistry::Register(std::string(COP_CAR_TEMPLATE), BuildCopCar);
    engine::TemplateRegistry::Register(std::string(MONEY_TEMPLATE), BuildMoney);
    engine::SceneRegistry::Register(LevelManager::CITY_MAP, BuildCityMapScene);
}
