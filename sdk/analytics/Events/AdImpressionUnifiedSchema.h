#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "ad_impression_unified": an ad loaded ("loaded"), paid ("paid") or failed to show ("error"), with
// what it was worth against the other providers, and the stage status. Texts are sent only when not
// empty and numbers only when present.
class AdImpressionUnifiedSchema : public ClosedSchema {
public:
    // The event's integer field holds milliseconds up to this; a longer load is sent as -1.
    static constexpr std::int64_t MAX_LOAD_TIME_MS = 2147483647;

    AdImpressionUnifiedSchema(const std::optional<std::string>& type, const std::optional<std::string>& mediatorName,
                              const std::optional<std::string>& adUnitID, const std::optional<std::string>& adUnitName,
                              const std::optional<std::string>& adUnitFormat,
                              const std::optional<std::string>& appAdLocation, std::optional<double> bid,
                              std::optional<double> competitorBestBid,
                              const std::optional<std::string>& competitorBestMediatorName,
                              const std::optional<std::string>& allCompetitorsAuctionResultJson,
                              const std::optional<std::string>& networkName,
                              const std::optional<std::string>& networkPlacementID,
                              const std::optional<std::string>& adUniqueId, const std::optional<std::string>& creativeId,
                              std::optional<std::int64_t> loadTime, const std::optional<std::string>& abGroup,
                              const std::optional<std::string>& segmentName, std::optional<double> lifetimeRevenue);
};

}  // namespace ZRAnalytics::Analytics
