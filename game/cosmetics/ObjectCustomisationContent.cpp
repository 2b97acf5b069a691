/*
 * Builds the cosmetics shop's objects in code. Register comes first and stores the car model's
 * builder under CAR_MODEL; Build then creates the catalogue's manager and the helper controllers,
 * and instantiates the car from that template. The name lists below drive both halves: the same
 * names load the catalogue's items, the paint materials and the car's parts, so a name has to
 * agree with its resources.
 */
#include "game/cosmetics/ObjectCustomisationContent.h"

#include <array>
#include <string>
#include <vector>

#include "game/cosmetics/BulletTimeController.h"
#include "game/cosmetics/ChromeEnabler.h"
#include "game/cosmetics/CustomisationMaterialSwapper.h"
#include "game/cosmetics/LegacyObjectCustomisationSaveDataMigration.h"
#include "game/cosmetics/ObjectCustomisationAnalytics.h"
#include "game/cosmetics/ObjectCustomisationCameraController.h"
#include "game/cosmetics/ObjectCustomisationTemplates.h"
#include "game/cosmetics/ProjectObjectCustomisationController.h"
#include "game/cosmetics/ProjectObjectCustomisationItemData.h"
#include "game/cosmetics/ProjectPrizeController.h"
#include "kit/ObjectCustomisation/ObjectCustomisationController.h"
#include "kit/ObjectCustomisation/ObjectCustomisationItem.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/render/Renderer.h"

namespace {

using engine::GameObject;
using ZRGameplay::ObjectCustomisationCategoryData;
using ZRGameplay::ObjectCustomisationItemData;

// The prefixes end in a slash because names are appended directly: "Paint" gives
// "ObjectCustomisation/Categories/Paint".
constexpr std::string_view CATEGORIES = "ObjectCustomisation/Categories/";
constexpr std::string_view ITEMS = "ObjectCustomisation/Items/";
constexpr std::string_view MATERIALS = "ObjectCustomisation/Materials/";

// Tab order, then item order: the shop lists them so.
constexpr std::array CATEGORY_NAMES{"Paint", "Lights", "Wheels"};
// Each name is used twice, for the item and for its material: PaintBlue loads Items/PaintBlue and
// Materials/PaintBlue.
constexpr std::array PAINT_ITEMS{"PaintWhite", "PaintBlue", "PaintBlack", "PaintChrome", "PaintGold"};
// Each name becomes a child object of the car as well as an item.
constexpr std::array PART_ITEMS{"LightsRoof",  "LightsGrille", "LightsSpot",    "LightsStrobe", "LightsNeon",
                                "WheelsSteel", "WheelsSport",  "WheelsOffroad", "WheelsRims"};

// The result can be null; the catalogue leaves such a name out.
[[nodiscard]] std::shared_ptr<ObjectCustomisationItemData> Item(std::string_view name) {
    return engine::Resources::Load<ObjectCustomisationItemData>(std::string(ITEMS) + std::string(name));
}

void BuildCatalogue() {
    ZRGameplay::ObjectCustomisationManager::CategoryList categories;
    // A category that fails to load is skipped, and the others keep their order.
    for (const char* name : CATEGORY_NAMES)
        if (auto category = engine::Resources::Load<ObjectCustomisationCategoryData>(std::string(CATEGORIES) + name))
            categories.push_back(std::move(category));
    ZRGameplay::ObjectCustomisationManager::ItemList items;
    // Generic because the two arrays differ in type: one holds five names, the other nine.
    const auto addItems = [&items](const auto& names) {
        for (const char* name : names)
            if (auto item = Item(name)) items.push_back(std::move(item));
    };
    addItems(PAINT_ITEMS);
    addItems(PART_ITEMS);

    GameObject* object = GameObject::Create("ObjectCustomisationManager");
    // Asleep until the catalogue is set: the manager takes it in when it wakes.
    object->SetActive(false);
    auto* manager = object->AddComponent<ZRGameplay::ObjectCustomisationManager>();
    manager->SetCategoryOrder(std::move(categories));
    manager->SetItemsOrder(std::move(items));
    manager->SetShowDefaultItems(true);
    object->AddComponent<ProjectObjectCustomisationController>();
    object->AddComponent<LegacyObjectCustomisation::ObjectCustomisationAnalytics>();
    std::vector<LegacyObjectCustomisationSaveDataMigration::SubKeyStructs> subKeys;
    // Read back from the manager because the local list was moved into it above, so this has to
    // follow SetCategoryOrder. The legacy lists are stored under the category's id.
    for (const auto& category : manager->Categories()) subKeys.push_back({category, category->clientID});
    object->AddComponent<LegacyObjectCustomisationSaveDataMigration>()->SetSubKeyStructs(std::move(subKeys));
    // Comes last, so the migration too has its sub-keys before the object wakes.
    object->SetActive(true);
}

// The shop's close-up of each tab, placed around the model and aimed at it.
struct CloseUp {
    const char* category;
    engine::Vector3 position;
};
// Sized by CATEGORY_NAMES: a row too many does not compile, but a category added without a row
// here leaves a null name, which BuildShopCameras would turn into a std::string.
const std::array<CloseUp, CATEGORY_NAMES.size()> CLOSE_UPS{{
    {"Paint", {4.0f, 1.5f, 0.0f}},
    {"Lights", {0.0f, 2.5f, 3.0f}},
    {"Wheels", {2.5f, 0.4f, 1.5f}},
}};

void BuildShopCameras(GameObject& root) {
    GameObject* cameras = GameObject::Create("ShopCameras");
    cameras->transform()->SetParent(root.transform(), false);
    std::vector<ObjectCustomisationCameraController::Cam> cams;
    for (const CloseUp& closeUp : CLOSE_UPS) {
        GameObject* object = GameObject::Create(std::string(closeUp.category) + "Camera");
        object->transform()->SetParent(cameras->transform(), false);
        // Relative to the car: the Paint camera sits 4 along x and 1.5 up, and SetLookAt below
        // turns it to the model.
        object->transform()->SetLocalPosition(closeUp.position);
        auto* camera = object->AddComponent<engine::VirtualCamera>();
        // Lowered from the start, so no close-up takes the view before a tab is selected.
        camera->SetPriority(ObjectCustomisationCameraController::PRIORITY_DISABLED);
        camera->SetLookAt(root.transform());
        // The controller matches by address, so this load has to yield the same category object
        // that the catalogue holds.
        cams.push_back({engine::Resources::Load<ObjectCustomisationCategoryData>(std::string(CATEGORIES) +
                                                                                 closeUp.category),
                        camera});
    }
    cameras->AddComponent<ObjectCustomisationCameraController>()->SetVirtualCams(std::move(cams));
}

// The reflection probes of the chrome finishes, off until a chrome item is worn.
void BuildChromeProbes(GameObject& root) {
    GameObject* probes = GameObject::Create("ReflectionProbes");
    probes->transform()->SetParent(root.transform(), false);
    probes->SetActive(false);
    // Sits on the root, not on the probes, because it has to keep listening while the probes
    // object is switched off.
    root.AddComponent<ChromeEnabler>()->SetReflectionProbes(probes);
}

void BuildCarModel(GameObject& root) {
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(root.transform(), false);
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    // The one material gives the renderer a slot 0, the index the swapper uses by default; without
    // a slot the swapper would skip this renderer.
    renderer->SetSharedMaterials({engine::Resources::Load<engine::Material>(std::string(MATERIALS) + "PaintWhite")});
    std::vector<CustomisationMaterialSwapper::MaterialSwitcher> switchers;
    // Pairs each paint item with the material of the same name. The swapper lets the last equipped
    // match win, so the order of PAINT_ITEMS matters if two were ever equipped.
    for (const char* name : PAINT_ITEMS)
        switchers.push_back({Item(name), engine::Resources::Load<engine::Material>(std::string(MATERIALS) + name)});
    auto* swapper = body->AddComponent<CustomisationMaterialSwapper>();
    swapper->SetRenderers({renderer});
    swapper->SetSwitchers(std::move(switchers));

    // Paint changes a material on the body, whereas lights and wheels are objects of their own,
    // each tied to its item by the component added here.
    for (const char* name : PART_ITEMS) {
        GameObject* part = GameObject::Create(name);
        part->transform()->SetParent(root.transform(), false);
        part->AddComponent<engine::MeshRenderer>();
        part->AddComponent<ZRGameplay::ObjectCustomisationItem>()->SetData(Item(name));
    }
    root.AddComponent<ZRGameplay::ObjectCustomisationController>();
    BuildChromeProbes(root);
    BuildShopCameras(root);
}

}  // namespace

// Has to run before Build, which looks up the car template registered here.
void ObjectCustomisationContent::Register() {
    ProjectObjectCustomisationItemData::RegisterRecordType();
    ObjectCustomisationTemplates::Register();
    engine::TemplateRegistry::Register(std::string(CAR_MODEL), BuildCarModel);
}

void ObjectCustomisationContent::Build() {
    // The catalogue comes first so that the manager exists when the car is instantiated; the
    // material swapper and the chrome enabler skip their first look at the equipped items without
    // it.
    BuildCatalogue();
    GameObject::Create("ProjectPrizeController")->AddComponent<ProjectPrizeController>();
    // Keeps its default values: speed eases to 0.2 over one second and back over half a second.
    GameObject::Create("BulletTimeController")->AddComponent<BulletTimeController>();
    engine::Object::Instantiate(engine::TemplateRegistry::Find(CAR_MODEL));
}
