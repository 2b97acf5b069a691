#pragma once

// The template of the level complete screen, registered with the engine under the screen's
// resource path: the "You earned" title over the coins, the result of the level's decisions, the
// theme bar with the next theme's icon, the reward-video buttons (collect, double, triple) and the
// multiplier needle over its dial (each in its frame, one shown as the tuning selects), the row of
// prize keys, an ad area, and the coin effect that each payment copies. A press on a reward button hides the result
// text and the theme icon to make room for the coins.
class LevelCompleteScreenTemplate {
public:
    static constexpr const char* MONEY_ANIMATOR = "Animators/LevelCompleteMoney";
    static constexpr const char* THEME_ICON_ANIMATOR = "Animators/NewThemeIcon";
    static constexpr const char* KEY_SLOT_ANIMATOR = "Animators/PrizeKeySlot";
    static constexpr const char* KEY_REWARD_ANIMATOR = "Animators/KeyReward";

    LevelCompleteScreenTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
