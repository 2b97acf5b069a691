#pragma once
// The game's cosmetics as scene content: the catalogue on the manager's object, the components
// that record and migrate around it, the prize box's hold on the cosmetics it awards, the shop's
// slow motion, and the patrol car's customisable model with its parts, paint swap, chrome
// reflection probes and the shop's close-up cameras.

#include <string_view>

class ObjectCustomisationContent {
public:
    // The customisable patrol-car model: a part per light and wheel item, the body's paint swap.
    static constexpr std::string_view CAR_MODEL = "Prefabs/Cosmetics/PatrolCarCosmetics";

    ObjectCustomisationContent() = delete;

    // The item record type and the templates.
    static void Register();
    // The scene objects, in the scene being built.
    static void Build();
};
