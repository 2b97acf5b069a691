#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/Events/AdSchema.h"

namespace ZRAnalytics::Analytics {

// "ad_interstitial_opportunity": the player ad score was weighed against a location's threshold.
// Carries the current (not the last active) level and stage.
class AdInterstitialOpportunitySchema : public AdSchema {
public:
    // The score is sent rounded to 3 decimals, halves away from zero.
    AdInterstitialOpportunitySchema(const std::optional<std::string>& location, double playerAdScore,
                                    double threshold);
};

}  // namespace ZRAnalytics::Analytics
