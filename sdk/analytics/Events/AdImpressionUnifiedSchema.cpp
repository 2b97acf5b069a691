#include "sdk/analytics/Events/AdImpressionUnifiedSchema.h"

#include "sdk/analytics/Events/AdStageStatus.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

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
    SetWhenNotEmpty<P::AppAdType>(type);
    SetWhenNotEmpty<P::AppAdContext>(mediatorName);
    SetWhenNotEmpty<P::AppAdUnitID>(adUnitID);
    SetWhenNotEmpty<P::AppAdUnitName>(adUnitName);
    SetWhenNotEmpty<P::AppAdUnitFormat>(adUnitFormat);
    SetWhenNotEmpty<P::AppAdLocation>(appAdLocation);
    SetWhenPresent<P::AppAdPublisherRevenue>(bid);
    SetWhenPresent<P::AppAdCompetitorBestBid>(competitorBestBid);
    SetWhenNotEmpty<P::AppAdCompetitorBestMediatorName>(competitorBestMediatorName);
    SetWhenNotEmpty<P::AppAdAllCompetitorsAuctionResultJson>(allCompetitorsAuctionResultJson);
    SetWhenNotEmpty<P::AppAdNetworkName>(networkName);
    SetWhenNotEmpty<P::AppAdNetworkPlacementID>(networkPlacementID);
    SetWhenNotEmpty<P::AppAdUniqueId>(adUniqueId);
    SetWhenNotEmpty<P::AppCreativeID>(creativeId);
    if (loadTime) SetDictValue<P::AppAdLoadTime>(*loadTime > MAX_LOAD_TIME_MS ? std::int64_t{-1} : *loadTime);
    SetWhenNotEmpty<P::AppAdABGroup>(abGroup);
    SetWhenNotEmpty<P::AppAdSegmentName>(segmentName);
    SetWhenPresent<P::AppAdLifetimeRevenue>(lifetimeRevenue);
    AdStageStatus::SetStageStatus(*this);
}

}  // namespace ZRAnalytics::Analytics
