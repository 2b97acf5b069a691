/*
 * Describes each theme's roadside set as a row of data and registers one builder per row; the
 * builders share the code in Set and differ only in material and scenery names.
 */
#include "game/modes/interrogation/InterrogationEnvironmentTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "game/patrol/RoadTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

namespace {

struct Environment {
    std::string_view path;
    std::string_view material;
    std::vector<std::string_view> scenery;
};

const std::array<Environment, 3>& Environments() {
    static const std::array<Environment, 3> environments{{
        {InterrogationEnvironmentTemplates::CITY, RoadTemplates::ROAD_MATERIAL, {"Sidewalk", "Storefronts"}},
        {InterrogationEnvironmentTemplates::COAST, "Materials/CoastRoad", {"Seawall", "Palms"}},
        {InterrogationEnvironmentTemplates::WINTER, "Materials/WinterRoad", {"SnowBanks", "Pines"}},
    }};
    return environments;
}

// The builder keeps a reference to its row and can run long after Register has returned, so the
// row must outlive it. The rows from Environments do, being static; a local Environment passed
// here would leave the reference dangling.
engine::Template::Builder Set(const Environment& environment) {
    return [&environment](engine::GameObject& root) {
        RoadTemplates::AddRoadSurface(root, environment.material);
        for (const std::string_view scenery : environment.scenery) {
            engine::GameObject* piece = engine::GameObject::Create(std::string(scenery));
            piece->transform()->SetParent(root.transform(), false);
            // The pieces of a set all go to the same local point, (4, 0, 0), however many there
            // are.
            piece->transform()->SetLocalPosition({InterrogationEnvironmentTemplates::SCENERY_OFFSET, 0.0f, 0.0f});
        }
    };
}

}  // namespace

void InterrogationEnvironmentTemplates::Register() {
    for (const Environment& environment : Environments())
        engine::TemplateRegistry::Register(std::string(environment.path), Set(environment));
}
