#include "sdk/settings/FirebaseRevenueImpression.h"

#include <vector>

#include "platform/engine/Format.h"
#include "platform/vendors/remoteconfig/EventAnalytics.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/SaveData/BucketAds.h"

namespace ZRFirebase {
namespace {

using vendors::remoteconfig::EventAnalytics;
using vendors::remoteconfig::Parameter;
using ZRCore::Debugging::Debugger;

constexpr const char* AD_IMPRESSION_EVENT = "ad_impression";
constexpr const char* ADS_WATCHED_EVENT_PREFIX = "ads_watched_";
constexpr const char* CURRENCY = "USD";

}  // namespace

void FirebaseRevenueImpression::InitFirebaseRevenueImpression() {
    m_revenuePaid = ZRAds::Ads::AdEvents::OnMediatorRevenuePaidEvent().Subscribe(&OnMediatorRevenuePaid);
    m_adShown = ZRAds::Ads::AdEvents::AdShown().Subscribe(&OnAdShown);
}

void FirebaseRevenueImpression::OnMediatorRevenuePaid(const ZRAds::Ads::CoreMediatorImpressionData& impressionData) {
    const std::string revenueText = impressionData.Revenue ? ZRCore::ToString(*impressionData.Revenue) : "";
    Debugger::Log("Logging Firebase ad impression: " + revenueText, SharedSystems::FIREBASE);
    EventAnalytics::LogEvent(AD_IMPRESSION_EVENT,
                             std::vector<Parameter>{
                                 {std::string(EventAnalytics::PARAMETER_AD_PLATFORM), impressionData.MediatorName},
                                 {std::string(EventAnalytics::PARAMETER_AD_SOURCE), impressionData.AdNetworkName},
                                 {std::string(EventAnalytics::PARAMETER_AD_UNIT_NAME), impressionData.AdUnitIdentifier},
                                 {std::string(EventAnalytics::PARAMETER_AD_FORMAT), impressionData.AdFormatStandard},
                                 {std::string(EventAnalytics::PARAMETER_VALUE), impressionData.Revenue.value_or(0.0)},
                                 {std::string(EventAnalytics::PARAMETER_CURRENCY), std::string(CURRENCY)},
                             });
}

void FirebaseRevenueImpression::OnAdShown(const std::string& /*location*/) {
    using ZRCore::SaveData::BucketAds;
    // Read and write rather than increment: without the bucket the count stays at 1 and never
    // reaches an event, where an increment would answer 0, a multiple of five.
    const int count = BucketAds::CustomFirebaseAdCount() + 1;
    BucketAds::SetCustomFirebaseAdCount(count);
    Debugger::Log("Ads watched count: " + ZRCore::ToString(count), SharedSystems::FIREBASE);
    if (count % ADS_WATCHED_EVENT_INTERVAL != 0) return;
    const std::string eventName = ADS_WATCHED_EVENT_PREFIX + ZRCore::ToString(count);
    Debugger::Log("Logging event: " + eventName, SharedSystems::FIREBASE);
    EventAnalytics::LogEvent(eventName);
}

}  // namespace ZRFirebase
