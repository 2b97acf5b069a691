#pragma once

#include <string>

#include "sdk/analytics/Events/AdSchema.h"

namespace ZRAnalytics::Analytics {

// "ad_banner": something happened to a banner ad.
class AdBannerSchema : public AdSchema {
public:
    explicit AdBannerSchema(const std::string& mediator);
};

}  // namespace ZRAnalytics::Analytics
