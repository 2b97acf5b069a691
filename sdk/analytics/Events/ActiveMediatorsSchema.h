#pragma once

#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "active_mediators": a JSON object from every ad provider's name to 1 when it is in use, else 0.
class ActiveMediatorsSchema : public ClosedSchema {
public:
    explicit ActiveMediatorsSchema(const std::string& providers);
};

}  // namespace ZRAnalytics::Analytics
