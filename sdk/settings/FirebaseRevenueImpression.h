#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "sdk/ads/impressions/CoreMediatorImpressionData.h"

namespace ZRFirebase {

// Sends the vendor analytics' ad events: one "ad_impression" per paid impression, and
// "ads_watched_" with the count at every fifth ad watched, counted across runs in the ads bucket.
// Main thread only.
class FirebaseRevenueImpression {
public:
    static constexpr int ADS_WATCHED_EVENT_INTERVAL = 5;

    // Subscribes both handlers; a second call replaces the first subscriptions.
    void InitFirebaseRevenueImpression();

private:
    static void OnMediatorRevenuePaid(const ZRAds::Ads::CoreMediatorImpressionData& impressionData);
    static void OnAdShown(const std::string& location);

    ZRCore::Subscription m_revenuePaid;
    ZRCore::Subscription m_adShown;
};

}  // namespace ZRFirebase
