#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/Events/AdSchema.h"

namespace ZRAnalytics::Analytics {

// "ad_reward": something happened to an rewarded-video ad at a location; carries the stage status.
class AdRewardSchema : public AdSchema {
public:
    AdRewardSchema(const std::string& mediator, const std::optional<std::string>& location);
};

}  // namespace ZRAnalytics::Analytics
