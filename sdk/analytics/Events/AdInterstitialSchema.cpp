/*
 * Lets the base class set name, mediator and optional location, then adds the level, stage and
 * context.
 */
#include "sdk/analytics/Events/AdInterstitialSchema.h"

#include "sdk/analytics/Events/AdStageStatus.h"

namespace ZRAnalytics::Analytics {

AdInterstitialSchema::AdInterstitialSchema(const std::string& mediator, const std::optional<std::string>& location)
    : AdSchema("ad_interstitial", mediator, location) {
    AdStageStatus::SetStageStatus(*this);
}

}  // namespace ZRAnalytics::Analytics
