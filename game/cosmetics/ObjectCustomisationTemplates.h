#pragma once
// The cosmetics shop's templates: the screen, its tab and its item button.

#include <string_view>

class ObjectCustomisationTemplates {
public:
    static constexpr std::string_view SCREEN = "Prefabs/Screens/ObjectCustomisationScreen";
    static constexpr std::string_view TAB = "Prefabs/UI/ObjectCustomisationTab";
    static constexpr std::string_view ITEM_BUTTON = "Prefabs/UI/ObjectCustomisationItemButton";
    static constexpr std::string_view ITEM_VFX = "Prefabs/UI/ObjectCustomisationItemVFX";
    // Animator controllers of the tab, the item button and the random button.
    static constexpr std::string_view TAB_ANIMATOR = "Animators/ObjectCustomisationTab";
    static constexpr std::string_view ITEM_ANIMATOR = "Animators/ObjectCustomisationItem";
    static constexpr std::string_view RANDOM_ANIMATOR = "Animators/ObjectCustomisationRandomButton";

    ObjectCustomisationTemplates() = delete;

    static void Register();
};
