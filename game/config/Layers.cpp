#include "game/config/Layers.h"

#include <array>
#include <string>

#include "platform/engine/physics/LayerMask.h"

namespace {

// The engine names its own five layers; the project's start at the first free user layer.
constexpr int FIRST_PROJECT_LAYER = 8;
constexpr std::array PROJECT_LAYERS{Layers::POST_PROCESSING, Layers::NUMBER_PLATE, Layers::CAR,
                                    Layers::GROUND,          Layers::TASER_TARGET, Layers::BUILDINGS,
                                    Layers::CITY_COP_CAR,    Layers::CITY_CRIME,   Layers::VIPSCENE,
                                    Layers::PASSPORT};

}  // namespace

void Layers::NameProjectLayers() {
    int layer = FIRST_PROJECT_LAYER;
    for (const std::string_view name : PROJECT_LAYERS) engine::LayerMask::SetLayerName(layer++, std::string(name));
}
