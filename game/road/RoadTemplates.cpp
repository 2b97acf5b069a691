/*
 * Describes road chunks in code and registers them by name. Register stores builders; the objects
 * are made when a builder is called with a root, to which it adds the Road component and child
 * objects for the ends, lanes, surface and street lights. The lane count is all that differs
 * between builders.
 */
#include "game/road/RoadTemplates.h"

#include <string>
#include <vector>

#include "game/road/Lane.h"
#include "game/road/Road.h"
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

// Creates a named child of the root and returns its transform; callers add components to it where
// it has to be more than a position.
Transform* Marker(GameObject& root, const std::string& name, const engine::Vector3& localPosition) {
    GameObject* marker = GameObject::Create(name);
    marker->transform()->SetParent(root.transform(), false);
    marker->transform()->SetLocalPosition(localPosition);
    return marker->transform();
}

void AddRoadSurface(GameObject& root) {
    GameObject* surface = Marker(root, "Surface", engine::Vector3(0.0f))->gameObject();
    surface->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Resources::Load<engine::Material>(RoadTemplates::ROAD_MATERIAL));
    surface->AddComponent<LightingRoadMaterialSwitcher>();
}

// The lane count is captured by value because the builder outlives this call.
engine::Template::Builder Chunk(int lanes) {
    return [lanes](GameObject& root) {
        auto* road = root.AddComponent<Road>();
        road->SetMarkers(Marker(root, "Start", engine::Vector3(0.0f)),
                         Marker(root, "End", engine::Vector3(0.0f, 0.0f, RoadTemplates::CHUNK_SPAN)));
        std::vector<Lane*> markers;
        // Centres the lanes on x = 0: two lie at -0.5 and 0.5 lane widths, three at -1, 0 and 1.
        const float first = -0.5f * RoadTemplates::LANE_WIDTH * static_cast<float>(lanes - 1);
        for (int i = 0; i < lanes; ++i) {
            const float x = first + RoadTemplates::LANE_WIDTH * static_cast<float>(i);
            markers.push_back(Marker(root, "Lane" + std::to_string(i), engine::Vector3(x, 0.0f, 0.0f))
                                  ->gameObject()
                                  ->AddComponent<Lane>());
        }
        // The list runs from the lowest x to the highest, so a lane's index matches the number in
        // its name.
        road->SetLanes(std::move(markers));
        AddRoadSurface(root);
        Marker(root, "StreetLights", engine::Vector3(0.0f))->gameObject()->AddComponent<LightController>();
    };
}

}  // namespace

void RoadTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(TWO_LANES_STRAIGHT), Chunk(2));
    // The junction has the same layout as the two-lane straight and differs only in its name.
    engine::TemplateRegistry::Register(std::string(TWO_LANES_JUNCTION), Chunk(2));
    engine::TemplateRegistry::Register(std::string(THREE_LANES_STRAIGHT), Chunk(3));
}
