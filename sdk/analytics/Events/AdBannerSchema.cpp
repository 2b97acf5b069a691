/*
 * Gives the base class a fixed name and no location, so none is set.
 */
#include "sdk/analytics/Events/AdBannerSchema.h"

namespace ZRAnalytics::Analytics {

AdBannerSchema::AdBannerSchema(const std::string& mediator) : AdSchema("ad_banner", mediator, std::nullopt) {}

}  // namespace ZRAnalytics::Analytics
