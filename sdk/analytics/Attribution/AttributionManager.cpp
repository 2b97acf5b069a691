#include "sdk/analytics/Attribution/AttributionManager.h"

namespace ZRAttribution::Attribution {

void AttributionManager::SendLevelAchievedEvent(int /*level*/, std::optional<float> /*score*/) {}

void AttributionManager::SendEvent(const std::string& /*eventName*/,
                                   const std::map<std::string, std::string>& /*parameters*/, int /*value*/) {}

void AttributionManager::AttributeCrossPromoClick(const CrossPromoAttributionInfo* /*crossPromoInfo*/,
                                                  ClickAttributionCallback /*clickAttributionCallback*/) {}

void AttributionManager::AttributeCrossPromoImpression(const CrossPromoAttributionInfo* /*crossPromoInfo*/) {}

}  // namespace ZRAttribution::Attribution
