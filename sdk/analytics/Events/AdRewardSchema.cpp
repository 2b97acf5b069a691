/*
 * Lets the base class set name, mediator and optional location, then adds level, stage and
 * context.
 */
#include "sdk/analytics/Events/AdRewardSchema.h"

#include "sdk/analytics/Events/AdStageStatus.h"

namespace ZRAnalytics::Analytics {

AdRewardSchema::AdRewardSchema(const std::string& mediator, const std::optional<std::string>& location)
    : AdSchema("ad_reward", mediator, location) {
    AdStageStatus::SetStageStatus(*this);
}

}  // namespace ZRAnalytics::Analytics
