/*
 * Keeps one table of layer names for the whole process and translates between names, layer numbers
 * and bit masks. MaskOf builds on NameToLayer, so a rename through SetLayerName affects later
 * lookups but not masks already built.
 */
#include "platform/engine/physics/LayerMask.h"

#include <array>
#include <utility>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

constexpr std::array<std::pair<int, const char*>, 5> kBuiltInLayers{
    {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}}};

// Filled on the first call, so a lookup from another file's static initialiser still finds the
// built-in names.
LayerNames& Names() {
    static LayerNames names = [] {
        LayerNames initial;
        for (const auto& [layer, name] : kBuiltInLayers) initial[static_cast<std::size_t>(layer)] = name;
        return initial;
    }();
    return names;
}

[[nodiscard]] bool IsBuiltIn(int layer) noexcept {
    for (const auto& entry : kBuiltInLayers)
        if (entry.first == layer) return true;
    return false;
}

[[nodiscard]] bool InRange(int layer) noexcept { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const LayerNames& names = Names();
    // Nothing stops two layers sharing a name; the lowest number wins.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

// "Default" and "Water" give 1 << 0 | 1 << 4 = 17. The shift is unsigned so that layer 31 can be
// set too.
int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer) || IsBuiltIn(layer)) {
        Debug::LogError("Layer " + std::to_string(layer) +
                        " can't be named: only the project's own layers (3 and 6 to 31) take names.");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
