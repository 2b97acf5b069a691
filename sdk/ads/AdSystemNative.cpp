/*
 * Supplies the native waterfall and analytics schema to the shared ad system base.
 */
#include "sdk/ads/AdSystemNative.h"

#include "sdk/ads/AdsProviderNativeWaterfall.h"
#include "sdk/analytics/Events/AdNativeSchema.h"

namespace ZRAds::Ads {

void AdSystemNative::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    FillWaterfall<AdsProviderNativeWaterfall>(providers);
}

// The schema is given the mediator name alone; unlike the interstitial and reward schemas, it does
// not receive the current ad location.
std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemNative::GetNewAdSchema() {
    return std::make_unique<ZRAnalytics::Analytics::AdNativeSchema>(GetMediatorName());
}

void AdSystemNative::ShowNativeAd(const std::string& location, void* /*nativeView*/,
                                  std::function<void()> /*onAdShowCompleted*/) {
    m_currentAdLocation = location;
}

}  // namespace ZRAds::Ads
