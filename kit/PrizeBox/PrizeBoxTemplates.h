#pragma once
// The templates of the prize box's chest pop-up, registered with the engine under their resource
// paths: the pop-up (title, best-prize display, chest grid, key row, more-keys and close buttons),
// one chest with its amount text, prize picture and animator states, and one key slot.

#include <string_view>

namespace ZRGameplay {

class PrizeBoxTemplates {
public:
    static constexpr std::string_view CELL = "Prefabs/Popups/PrizeBoxCell";
    static constexpr std::string_view KEY = "Prefabs/Popups/PrizeBoxKey";
    static constexpr std::string_view CELL_ANIMATOR = "Animators/PrizeChestCell";
    static constexpr std::string_view MORE_KEYS_ANIMATOR = "Animators/PrizeBoxMoreKeys";

    PrizeBoxTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};

}  // namespace ZRGameplay
