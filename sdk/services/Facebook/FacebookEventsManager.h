#pragma once
// Sends the social SDK's app events, each only while its settings record (the core settings'
// social-SDK custom events) does not turn it off, and the ad-revenue milestones: on every paid
// impression not served by the in-house mediator, each threshold of "ad_revenue_{0}c" that the
// total ad revenue has reached and that is above the last one sent is sent once, across restarts.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/vendors/social/SocialSdk.h"
#include "sdk/ads/impressions/CoreMediatorImpressionData.h"

namespace ZRCore::Facebook {

class FacebookEventsManager {
public:
    static constexpr std::string_view PLACEHOLDER = "{0}";
    // Its impressions count toward nothing here.
    static constexpr std::string_view IN_HOUSE_MEDIATOR = "TOLMAR";

    // Listens to paid ad impressions from now on.
    FacebookEventsManager();
    FacebookEventsManager(const FacebookEventsManager&) = delete;
    FacebookEventsManager& operator=(const FacebookEventsManager&) = delete;

    // A name with "{0}" is a milestone pattern: valueToSum takes its place, and the event is sent
    // only when that value is one of the pattern's thresholds and the resulting name has not been
    // sent in this run.
    void SendFacebookEvent(const std::string& eventName, std::optional<std::int32_t> valueToSum = std::nullopt,
                           std::optional<vendors::social::Parameters> parameters = std::nullopt);

private:
    void OnMediatorRevenuePaid(const ZRAds::Ads::CoreMediatorImpressionData& impressionData);

    double m_totalAdRevenue = 0.0;      // dollars
    std::int32_t m_lastEventFired = 0;  // cents: the highest threshold sent
    std::vector<std::string> m_completedEvents;
    ZRCore::Subscription m_mediatorRevenuePaid;
};

}  // namespace ZRCore::Facebook
