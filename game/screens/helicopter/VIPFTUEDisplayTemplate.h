#pragma once

#include <string_view>

// The helicopter chase's tutorial overlay: a hint over a strip of the screen that lets touches
// through to the aim.
class VIPFTUEDisplayTemplate {
public:
    static constexpr std::string_view ANIMATOR = "Animators/VIPFTUEDisplay";

    VIPFTUEDisplayTemplate() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
