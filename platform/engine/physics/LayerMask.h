#pragma once
// Layers by name, and a mask of layers as the physics queries take it (bit n set: layer n).
//
// The project has 32 layers. The engine names five of them: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the others are the project's own, named by the host
// (the game's start-up, a test) with SetLayerName.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() noexcept = default;
    // A mask and an int convert into each other, as the engine's do.
    constexpr LayerMask(int mask) noexcept : value(mask) {}    // NOLINT(google-explicit-constructor)
    constexpr operator int() const noexcept { return value; }  // NOLINT(google-explicit-constructor)

    // The layer of that name, or -1.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or a number outside [0, 32).
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; names that no layer has add nothing.
    template <std::convertible_to<std::string_view>... Names>
    [[nodiscard]] static int GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }

    // Host side: names one of the project's layers. The engine's five keep their names; a call
    // for one of them or for a number outside [0, 32) is logged and changes nothing.
    static void SetLayerName(int layer, std::string name);

private:
    [[nodiscard]] static int MaskOf(std::initializer_list<std::string_view> names);
};

}  // namespace engine
