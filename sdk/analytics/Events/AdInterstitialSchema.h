#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/Events/AdSchema.h"

namespace ZRAnalytics::Analytics {

// "ad_interstitial": something happened to an interstitial ad at a location; carries the stage status.
class AdInterstitialSchema : public AdSchema {
public:
    AdInterstitialSchema(const std::string& mediator, const std::optional<std::string>& location);
};

}  // namespace ZRAnalytics::Analytics
