#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"

namespace ZRAttribution::Attribution {

// An attribution provider. By default every operation does nothing and a cross-promotion click
// answers (false, no link).
class ProviderBase {
public:
    using Parameters = std::map<std::string, std::string>;
    // Whether the click was attributed, and the store link when there is one.
    using ClickAttributionCallback = std::function<void(bool success, const std::optional<std::string>& link)>;

    ProviderBase() = default;
    virtual ~ProviderBase() = default;
    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;

    virtual void Initialise() = 0;
    virtual void DoOnApplicationPause(bool /*pause*/) {}
    virtual void SendLevelAchievedEvent(int /*level*/, std::optional<float> /*score*/) {}
    virtual void SendEvent(const std::string& /*eventName*/, const Parameters& /*parameters*/, int /*value*/) {}
    // crossPromoInfo may be null.
    virtual void AttributeCrossPromoClick(const CrossPromoAttributionInfo* /*crossPromoInfo*/,
                                          ClickAttributionCallback clickAttributionCallback) {
        if (clickAttributionCallback) clickAttributionCallback(false, std::nullopt);
    }
    virtual void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* /*crossPromoInfo*/) {}
};

}  // namespace ZRAttribution::Attribution
