/*
 * Builds the road chunk templates from a table of shapes. Register walks the table and gives the
 * registry one builder for each shape; a builder, when run, fills the root object it is given with
 * markers, lanes, a surface, street lights and scenery. The parts are placed relative to the root,
 * so a chunk can be laid at any position.
 */
#include "game/patrol/RoadTemplates.h"

#include <string>
#include <string_view>
#include <vector>

#include "game/patrol/Lane.h"
#include "game/patrol/Road.h"
#include "game/themes/LightController.h"
#include "game/themes/LightingRoadMaterialSwitcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"

namespace {

using engine::GameObject;
using engine::Transform;

Transform* Marker(GameObject& root, const std::string& name, const engine::Vector3& localPosition) {
    GameObject* marker = GameObject::Create(name);
    // Parented before it is placed, so that localPosition counts from the root.
    marker->transform()->SetParent(root.transform(), false);
    marker->transform()->SetLocalPosition(localPosition);
    return marker->transform();
}

// One road chunk template: its path, lane count, the surface's material until a lighting gives its
// own, and the roadside scenery that sets its theme apart (none for the city's).
struct ChunkShape {
    std::string_view path;
    int lanes;
    std::string_view material;
    std::vector<std::string_view> scenery;
};

const std::vector<ChunkShape>& ChunkShapes() {
    // Built on the first call and not changed afterwards. The builders keep references to its
    // elements, so adding or removing entries later would leave them dangling.
    static const std::vector<ChunkShape> shapes = {
        {RoadTemplates::TWO_LANES_STRAIGHT, 2, RoadTemplates::ROAD_MATERIAL, {}},
        {RoadTemplates::TWO_LANES_JUNCTION, 2, RoadTemplates::ROAD_MATERIAL, {}},
        {RoadTemplates::THREE_LANES_STRAIGHT, 3, RoadTemplates::ROAD_MATERIAL, {}},
        {"Roads/CoastTwoLanesStraight", 2, "Materials/CoastRoad", {"Seawall", "Palms"}},
        {"Roads/CoastTwoLanesPromenade", 2, "Materials/CoastRoad", {"Seawall", "Promenade", "BeachHuts"}},
        {"Roads/CoastThreeLanesStraight", 3, "Materials/CoastRoad", {"Seawall", "Palms"}},
        {"Roads/WinterTwoLanesStraight", 2, "Materials/WinterRoad", {"SnowBanks", "Pines"}},
        {"Roads/WinterTwoLanesBridge", 2, "Materials/WinterRoad", {"BridgeRails", "FrozenRiver"}},
        {"Roads/WinterThreeLanesStraight", 3, "Materials/WinterRoad", {"SnowBanks", "Pines"}},
    };
    return shapes;
}

engine::Template::Builder Chunk(const ChunkShape& shape) {
    // Captures the shape by reference, which holds only because the shapes live in a static table;
    // a temporary passed to Chunk would be gone by the time the builder runs.
    return [&shape](GameObject& root) {
        auto* road = root.AddComponent<Road>();
        road->SetMarkers(Marker(root, "Start", engine::Vector3(0.0f)),
                         Marker(root, "End", engine::Vector3(0.0f, 0.0f, RoadTemplates::CHUNK_SPAN)));
        std::vector<Lane*> markers;
        // Centres the lanes on x 0: two lanes stand at -1.75 and 1.75, three at -3.5, 0 and 3.5.
        // Lane 0 has the lowest x, and a single lane would stand at 0.
        const float first = -0.5f * RoadTemplates::LANE_WIDTH * static_cast<float>(shape.lanes - 1);
        for (int i = 0; i < shape.lanes; ++i) {
            const float x = first + RoadTemplates::LANE_WIDTH * static_cast<float>(i);
            markers.push_back(Marker(root, "Lane" + std::to_string(i), engine::Vector3(x, 0.0f, 0.0f))
                                  ->gameObject()
                                  ->AddComponent<Lane>());
        }
        road->SetLanes(std::move(markers));
        RoadTemplates::AddRoadSurface(root, shape.material);
        Marker(root, "StreetLights", engine::Vector3(0.0f))->gameObject()->AddComponent<LightController>();
        // The scenery stands beside the outer lanes, clear of the traffic.
        const float verge = -first + RoadTemplates::LANE_WIDTH;
        // Each piece stands on the positive x side, halfway along the chunk: x 5.25 for two lanes,
        // 7 for three, and z 50.
        for (const std::string_view scenery : shape.scenery)
            Marker(root, std::string(scenery), engine::Vector3(verge, 0.0f, 0.5f * RoadTemplates::CHUNK_SPAN));
    };
}

}  // namespace

void RoadTemplates::AddRoadSurface(GameObject& root, std::string_view material) {
    GameObject* surface = Marker(root, "Surface", engine::Vector3(0.0f))->gameObject();
    // This material is the starting one; the switcher added to the same object is what replaces
    // it.
    surface->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Resources::Load<engine::Material>(material));
    surface->AddComponent<LightingRoadMaterialSwitcher>();
}

void RoadTemplates::Register() {
    for (const ChunkShape& shape : ChunkShapes())
        engine::TemplateRegistry::Register(std::string(shape.path), Chunk(shape));
}
