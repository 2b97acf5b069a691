/*
 * Holds compile-time name templates only; whoever sends an event must fill in the placeholder
 * first.
 */
#pragma once

#include <string_view>

namespace ZRAttribution::Attribution {

// The templated attribution event names: "{0}" is replaced by the event's value in decimal.
struct CustomEvents {
    static constexpr std::string_view X_MINS_GAMEPLAY = "af_{0}mins_gameplay";
    // Level 12 gives "af_level12_completed".
    static constexpr std::string_view X_LEVEL_ACHIEVED = "af_level{0}_completed";
    static constexpr std::string_view X_C_ADS = "af_{0}c_ads";
    static constexpr std::string_view X_MINGAMEPLAY = "af_{0}_MinGameplay";
    static constexpr std::string_view X_INT_WATCHED = "af_{0}_INT_Watched";
    static constexpr std::string_view X_RV_WATCHED = "af_{0}_RV_Watched";
    static constexpr std::string_view REVENUE_OVER_Xc = "af_revenue_over_{0}c";
    // Differs from the template above by its "ad_" part: 50 gives "af_ad_revenue_over_50c" here
    // and "af_revenue_over_50c" there.
    static constexpr std::string_view AD_REVENUE_OVER_Xc = "af_ad_revenue_over_{0}c";
};

}  // namespace ZRAttribution::Attribution
