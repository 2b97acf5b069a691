/*
 * Gives the base class a fixed name and no location, so none is set.
 */
#include "sdk/analytics/Events/AdNativeSchema.h"

namespace ZRAnalytics::Analytics {

AdNativeSchema::AdNativeSchema(const std::string& mediator) : AdSchema("ad_native", mediator, std::nullopt) {}

}  // namespace ZRAnalytics::Analytics
