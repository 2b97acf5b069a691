#pragma once

#include <functional>

#include "sdk/ads/impressions/CoreMediatorImpressionData.h"

namespace ZRAds::Ads {

// A hook for paid-impression revenue outside the ad events hub; nothing in the SDK sets or sends
// it, paid revenue travels through AdEvents.
class AdImpressionEvents {
public:
    AdImpressionEvents() = delete;

    static inline std::function<void(const CoreMediatorImpressionData&)> OnAdRevenuePaidEvent;

    static void SendRevenuePaidEvent(const CoreMediatorImpressionData& impressionData) {
        if (OnAdRevenuePaidEvent) OnAdRevenuePaidEvent(impressionData);
    }
};

}  // namespace ZRAds::Ads
