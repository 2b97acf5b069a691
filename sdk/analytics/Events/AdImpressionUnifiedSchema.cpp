/*
 * Copies one ad impression's details into the event's parameters, skipping those without a value.
 * Texts pass through SetWhenNotEmpty and numbers through SetWhenPresent, while the load time has
 * its own limit. The stage status comes from the progress service rather than from the caller, so
 * it is set even when every argument is absent.
 */
#include "sdk/analytics/Events/AdImpressionUnifiedSchema.h"

#include "sdk/analytics/Events/AdSchemaValues.h"
#include "sdk/analytics/Events/AdStageStatus.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

using AdSchemaValues::SetWhenNotEmpty;
using AdSchemaValues::SetWhenPresent;

// Many neighbouring arguments share a type, so the compiler won't notice two swapped ones; keep
// callers in step with this order.
AdImpressionUnifiedSchema::AdImpressionUnifiedSchema(
    const std::optional<std::string>& type, const std::optional<std::string>& mediatorName,
    const std::optional<std::string>& adUnitID, const std::optional<std::string>& adUnitName,
    const std::optional<std::string>& adUnitFormat, const std::optional<std::string>& appAdLocation,
    std::optional<double> bid, std::optional<double> competitorBestBid,
    const std::optional<std::string>& competitorBestMediatorName,
    const std::optional<std::string>& allCompetitorsAuctionResultJson, const std::optional<std::string>& networkName,
    const std::optional<std::string>& networkPlacementID, const std::optional<std::string>& adUniqueId,
    const std::optional<std::string>& creativeId, std::optional<std::int64_t> loadTime,
    const std::optional<std::string>& abGroup, const std::optional<std::string>& segmentName,
    std::optional<double> lifetimeRevenue) {
    m_eventName = "ad_impression_unified";
    SetWhenNotEmpty<P::AppAdType>(*this, type);
    SetWhenNotEmpty<P::AppAdContext>(*this, mediatorName);
    SetWhenNotEmpty<P::AppAdUnitID>(*this, adUnitID);
    SetWhenNotEmpty<P::AppAdUnitName>(*this, adUnitName);
    SetWhenNotEmpty<P::AppAdUnitFormat>(*this, adUnitFormat);
    SetWhenNotEmpty<P::AppAdLocation>(*this, appAdLocation);
    // Presence decides, not size: a bid of 0.0 is sent, an absent one is not.
    SetWhenPresent<P::AppAdPublisherRevenue>(*this, bid);
    SetWhenPresent<P::AppAdCompetitorBestBid>(*this, competitorBestBid);
    SetWhenNotEmpty<P::AppAdCompetitorBestMediatorName>(*this, competitorBestMediatorName);
    SetWhenNotEmpty<P::AppAdAllCompetitorsAuctionResultJson>(*this, allCompetitorsAuctionResultJson);
    SetWhenNotEmpty<P::AppAdNetworkName>(*this, networkName);
    SetWhenNotEmpty<P::AppAdNetworkPlacementID>(*this, networkPlacementID);
    SetWhenNotEmpty<P::AppAdUniqueId>(*this, adUniqueId);
    SetWhenNotEmpty<P::AppCreativeID>(*this, creativeId);
    // 2147483647 is sent as it is and 2147483648 becomes -1; an absent time sets nothing. The
    // typed -1 gives both branches of the choice the same type.
    if (loadTime) SetDictValue<P::AppAdLoadTime>(*loadTime > MAX_LOAD_TIME_MS ? std::int64_t{-1} : *loadTime);
    SetWhenNotEmpty<P::AppAdABGroup>(*this, abGroup);
    SetWhenNotEmpty<P::AppAdSegmentName>(*this, segmentName);
    SetWhenPresent<P::AppAdLifetimeRevenue>(*this, lifetimeRevenue);
    AdStageStatus::SetStageStatus(*this);
}

}  // namespace ZRAnalytics::Analytics
