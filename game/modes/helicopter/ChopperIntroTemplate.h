#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

// The police helicopter of the patrol world, with its animations and the point the offer camera
// frames above it.
class ChopperIntroTemplate {
public:
    static constexpr std::string_view ANIMATOR = "Animators/Helicopter";

    ChopperIntroTemplate() = delete;

    // Builds the helicopter under the parent.
    static void Add(engine::GameObject& parent);
};
