#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/analytics/Attribution/AttributionManager.h"
#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"
#include "sdk/core/Umbrella.h"

namespace ZRCore {

// The attribution part of the facade. Guarded: without an attribution manager nothing is sent, and
// a cross-promotion click reports at once that it was not attributed.
class Umbrella::AttributionAccess {
public:
    using AttributionManager = ZRAttribution::Attribution::AttributionManager;
    using CrossPromoAttributionInfo = ZRAttribution::Attribution::CrossPromoAttributionInfo;

    explicit AttributionAccess(AttributionManager* attributionManager);

    void SendLevelAchievedEvent(int level, std::optional<float> score);
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters, int value);
    // Without a manager the callback, when given, is called at once with false and no link.
    void AttributeCrossPromoClick(const CrossPromoAttributionInfo* crossPromoInfo,
                                  AttributionManager::ClickAttributionCallback clickAttributionCallback);
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* crossPromoInfo);

private:
    AttributionManager* m_attributionManager;
};

}  // namespace ZRCore
