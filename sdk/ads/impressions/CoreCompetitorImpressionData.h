#pragma once

#include <optional>
#include <string>
#include <utility>

namespace ZRAds::Ads {

// What the best other provider of a waterfall offered for the same format, and every provider's
// loaded ad as one JSON text; the winner carries it into its impression analytics.
struct CoreCompetitorImpressionData {
    CoreCompetitorImpressionData() = default;
    CoreCompetitorImpressionData(std::optional<double> competitorBestBid, std::optional<std::string> competitorName,
                                 std::optional<std::string> allCompetitorsAuctionResultJson)
        : CompetitorBestBid(competitorBestBid),
          CompetitorName(std::move(competitorName)),
          AllCompetitorsAuctionResultJson(std::move(allCompetitorsAuctionResultJson)) {}

    // USD for one impression; absent without a ready runner-up.
    std::optional<double> CompetitorBestBid;
    std::optional<std::string> CompetitorName;
    std::optional<std::string> AllCompetitorsAuctionResultJson;
};

}  // namespace ZRAds::Ads
