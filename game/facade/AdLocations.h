#pragma once
// The ad locations the game requests through Zarrow. Remote settings address these names, so they
// are part of the game's outside interface and never change. Locations that come from settings
// fields (the earnings needle, the double and triple buttons, upgrade costs, the prize box) have no
// value here: they are read from those fields.

#include <string_view>

struct AdLocations {
    AdLocations() = delete;

    // Interstitials of the patrol, interrogation and story play modes.
    static constexpr std::string_view INTERSTITIAL_AFTER_SCAN = "interstitial_after_scan";
    static constexpr std::string_view INTERSTITIAL_AFTER_FOLLOW = "interstitial_after_follow";
    static constexpr std::string_view INTERSTITIAL_AFTER_RAMMING = "interstitial_after_ramming";
    static constexpr std::string_view INTERSTITIAL_AFTER_INTERROGATION = "interstitial_after_interrogation";
    static constexpr std::string_view INTERSTITIAL_BEFORE_END = "interstitial_before_end";
    static constexpr std::string_view INTERSTITIAL_ROLLING_CAR = "interstitial_rolling_car";
    static constexpr std::string_view INTERSTITIAL_POLICE_STORY_BUTTON_DISPLAY =
        "interstitial_police_story_button_display";
    static constexpr std::string_view INTERSTITIAL_POLICE_STORY_BUTTON_PRESS = "interstitial_police_story_button_press";
    static constexpr std::string_view INTERSTITIAL_POLICE_STORY_FAIL = "interstitial_police_story_fail";

    // Interstitials of the city map.
    static constexpr std::string_view INT_META_ENTER = "int_meta_enter";
    static constexpr std::string_view INT_META_EXIT = "int_meta_exit";
    static constexpr std::string_view INT_META_COLLECT = "int_meta_collect";
    static constexpr std::string_view INT_META_PASSIVE = "int_meta_passive";

    // Reward ads.
    static constexpr std::string_view MONEY_TRUCK = "money_truck";
    static constexpr std::string_view REWARD_BRIBE = "reward_bribe";
    static constexpr std::string_view REWARD_TOOL_UNLOCK = "reward_tool_unlock";
    static constexpr std::string_view REWARD_ROBBERY = "reward_robbery";
    static constexpr std::string_view REWARD_POLICE_STORY_TASER = "reward_police_story_taser";
    static constexpr std::string_view REWARD_CHOPPER = "reward_chopper";
    static constexpr std::string_view REWARD_COSMETIC = "reward_cosmetic";
    // Declared for the shop's money offer; nothing requests it yet.
    static constexpr std::string_view SHOP_MONEY = "shop_money";
};
