#pragma once

#include <string_view>

namespace ZRAds::Ads {

// Why an interstitial request was refused, as the refusal events and analytics name it. "System"
// causes come from the interstitial system and its show rules, the mediator cause from the provider.
struct AdRejectionCauses {
    AdRejectionCauses() = delete;

    static constexpr std::string_view ADS_NOT_ENABLED = "ADS_NOT_ENABLED";
    static constexpr std::string_view AD_SHOWING_ALREADY = "AD_SHOWING_ALREADY";
    static constexpr std::string_view START_DELAY = "START_DELAY";
    static constexpr std::string_view REWARD_AD_COOLDOWN = "REWARD_AD_COOLDOWN";
    static constexpr std::string_view GLOBAL_COOLDOWN = "GLOBAL_COOLDOWN";
    static constexpr std::string_view LOCATION_NOT_FOUND = "LOCATION_NOT_FOUND";
    static constexpr std::string_view LOCATION_DISABLED = "LOCATION_DISABLED";
    static constexpr std::string_view LOCATION_COOLDOWN = "LOCATION_COOLDOWN";
    static constexpr std::string_view PAS_VALUE_IS_SMALLER = "PAS_VALUE_IS_SMALLER";
    static constexpr std::string_view PLAYER_AD_SCORE_SETTINGS_MISSING = "PLAYER_AD_SCORE_SETTINGS_MISSING";
    static constexpr std::string_view NO_FILL = "NO_FILL";
};

}  // namespace ZRAds::Ads
