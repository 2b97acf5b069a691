#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"

namespace ZRAttribution::Attribution {

// The system's connection to the mobile attribution SDK.
class AttributionManager {
public:
    // Whether the click was reported, and the store link when there is one.
    using ClickAttributionCallback = std::function<void(bool success, const std::optional<std::string>& link)>;

    void SendLevelAchievedEvent(int level, std::optional<float> score);
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters, int value);
    // crossPromoInfo may be null.
    void AttributeCrossPromoClick(const CrossPromoAttributionInfo* crossPromoInfo,
                                  ClickAttributionCallback clickAttributionCallback);
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* crossPromoInfo);
};

}  // namespace ZRAttribution::Attribution
