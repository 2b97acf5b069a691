#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/providers/AdsProviderBase.h"

namespace ZRAds::Ads {

// One ad format's ordered providers and the auction that picks the provider for the next ad: the
// provider whose loaded ad is worth the most wins (the earlier one on a tie), the best of the others
// is the runner-up, and the winner is handed the runner-up's bid and name with a JSON summary of
// every provider's loaded ad. Nothing is cached: every choice reads the providers' records afresh.
// The providers are not owned. Main thread only.
class AdsProviderWaterfallBase {
public:
    AdsProviderWaterfallBase(const AdsProviderWaterfallBase&) = delete;
    AdsProviderWaterfallBase& operator=(const AdsProviderWaterfallBase&) = delete;
    virtual ~AdsProviderWaterfallBase() = default;

    // Ignored when absent or when a provider of the same name is listed.
    void AddProviderToTheWaterfall(AdsProviderBase* provider);
    // The provider to use now, or none; hands the chosen provider fresh competitor data.
    [[nodiscard]] AdsProviderBase* GetCurrentProviderInUse();
    [[nodiscard]] const std::vector<AdsProviderBase*>& GetListOfProviders() const noexcept {
        return m_listOfProviders;
    }

protected:
    AdsProviderWaterfallBase() = default;

    virtual void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
                                   AdsProviderBase& selectedProvider) = 0;
    // This format's record of the provider; none for an absent provider.
    [[nodiscard]] virtual std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase* provider) const = 0;
    [[nodiscard]] virtual std::string GetWaterfallTypeNameForDebugLogs() const = 0;

private:
    struct Bid {
        AdsProviderBase* provider = nullptr;
        std::optional<double> revenue;
    };

    [[nodiscard]] AdsProviderBase* GetWinningProviderToUse();
    // The provider's revenue when it holds a loaded ad with one.
    [[nodiscard]] std::optional<double> ReadyRevenue(const AdsProviderBase* provider) const;
    [[nodiscard]] Bid ChooseRunnerUp(const Bid& winner) const;
    void HandCompetitorData(AdsProviderBase& chosen, const Bid& runnerUp);
    void LogChoice(const Bid& winner, const Bid& runnerUp) const;
    [[nodiscard]] std::optional<std::string> AllCompetitorsJson() const;

    std::vector<AdsProviderBase*> m_listOfProviders;
};

}  // namespace ZRAds::Ads
