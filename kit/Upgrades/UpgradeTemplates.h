#pragma once
// The templates of the kit's upgrades, registered with the engine under their resource paths: the
// offline-earnings pop-up (a continue button that collects) and an upgrade button with its name,
// level, value and cost texts, a hint arrow and the button's animator states. A game sets the
// button's upgrade and currency on each copy before its first frame.

#include <string_view>

namespace ZRGameplay {

class UpgradeTemplates {
public:
    static constexpr std::string_view UPGRADE_BUTTON = "Prefabs/Upgrades/UpgradeButton";
    static constexpr std::string_view UPGRADE_BUTTON_ANIMATOR = "Animators/UpgradeButton";

    UpgradeTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};

}  // namespace ZRGameplay
