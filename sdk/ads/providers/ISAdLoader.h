#pragma once
// The loads of one ad format of the mediation provider: straight from the mediation SDK, or first
// through a header-bidding request when the format's slot id is set, whose bid (or failure) then
// starts the mediation load; and the retries of failed loads, 2^min(6, failures in a row) seconds
// of real time apart, without end. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vendors/headerbidding/AdRequest.h"
#include "sdk/ads/RealtimeCall.h"

namespace ZRAds::Ads {

// How a format loads.
struct ISLoadRoute {
    vendors::headerbidding::AdFormat bidFormat = vendors::headerbidding::AdFormat::Interstitial;
    // The header-bidding request of a slot.
    std::function<vendors::headerbidding::AdRequest(std::string slotId)> makeRequest;
    // The format's slot id in the settings, read at each load; empty loads without header bidding.
    std::function<std::string()> slotId;
    std::function<void()> loadFromMediation;
    // Written to the engine's log before the error of a failed bid; empty writes nothing.
    std::string_view bidFailureLog;
};

class ISAdLoader {
public:
    static constexpr int MAX_BACKOFF_EXPONENT = 6;

    explicit ISAdLoader(ISLoadRoute route);

    // True when a header-bidding request went out: the mediation load follows its answer.
    bool Load();
    // One more failure in a row; `retry` runs after the back-off. A retry still waiting is replaced.
    void RetryAfterFailure(std::function<void()> retry);
    void Succeeded() noexcept { m_retryAttempt = 0; }

    [[nodiscard]] int RetryAttempt() const noexcept { return m_retryAttempt; }
    // Seconds before the retry after that many failures in a row.
    [[nodiscard]] static float RetryDelaySeconds(int retryAttempt) noexcept;

private:
    void OnBid(const std::string& slotId, const vendors::headerbidding::BidResponse& response);
    void OnBidFailed(const vendors::headerbidding::BidError& error);

    ISLoadRoute m_route;
    int m_retryAttempt = 0;
    // The last request; dropping it would drop its answer.
    std::optional<vendors::headerbidding::AdRequest> m_request;
    RealtimeCall m_retry;
};

}  // namespace ZRAds::Ads
