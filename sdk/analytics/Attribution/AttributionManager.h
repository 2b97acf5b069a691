#pragma once
// The system's connection to the mobile attribution SDK: owns the one provider, made by Initialise.
// Before it every operation does nothing and a cross-promotion click answers (false, no link).

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"
#include "sdk/analytics/Attribution/ProviderBase.h"

namespace ZRAttribution::Attribution {

class AttributionManager {
public:
    using ClickAttributionCallback = ProviderBase::ClickAttributionCallback;

    AttributionManager();
    ~AttributionManager();
    AttributionManager(const AttributionManager&) = delete;
    AttributionManager& operator=(const AttributionManager&) = delete;

    void Initialise();
    void DoOnApplicationPause(bool pause);
    void SendLevelAchievedEvent(int level, std::optional<float> score);
    void SendEvent(const std::string& eventName, const ProviderBase::Parameters& parameters, int value);
    // crossPromoInfo may be null.
    void AttributeCrossPromoClick(const CrossPromoAttributionInfo* crossPromoInfo,
                                  ClickAttributionCallback clickAttributionCallback);
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* crossPromoInfo);

private:
    void CreateAttributionProvider();

    std::unique_ptr<ProviderBase> m_providerBase;
};

}  // namespace ZRAttribution::Attribution
