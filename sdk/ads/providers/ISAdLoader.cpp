/*
 * Starts an ad format's load and spaces out its retries. Load either goes straight to mediation or
 * sends a bid request, and both answers to that request, bid or error, end in the mediation load.
 */
#include "sdk/ads/providers/ISAdLoader.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"
#include "platform/vendors/mediation/MediationSdk.h"

namespace ZRAds::Ads {

using vendors::headerbidding::HeaderBiddingSdk;

ISAdLoader::ISAdLoader(ISLoadRoute route) : m_route(std::move(route)) {}

bool ISAdLoader::Load() {
    const std::string slotId = m_route.slotId();
    if (slotId.empty()) {
        m_route.loadFromMediation();
        return false;
    }
    m_request = m_route.makeRequest(slotId);
    // The slot id is captured by value, so the bid is reported for the slot it was requested for
    // even if the setting changes meanwhile.
    m_request->SetListener(
        [this, slotId](const vendors::headerbidding::BidResponse& response) { OnBid(slotId, response); },
        [this](const vendors::headerbidding::BidError& error) { OnBidFailed(error); });
    m_request->LoadAd();
    return true;
}

void ISAdLoader::RetryAfterFailure(std::function<void()> retry) {
    ++m_retryAttempt;
    m_retry.Start(RetryDelaySeconds(m_retryAttempt), std::move(retry));
}

float ISAdLoader::RetryDelaySeconds(int retryAttempt) noexcept {
    // Failures 1, 2 and 3 wait 2, 4 and 8 seconds; from the sixth on the wait stays at 64. The
    // clamp also keeps the shift within range.
    return static_cast<float>(1 << std::clamp(retryAttempt, 0, MAX_BACKOFF_EXPONENT));
}

void ISAdLoader::OnBid(const std::string& slotId, const vendors::headerbidding::BidResponse& response) {
    // The bid is handed over before the mediation load starts, so that this load can take it into
    // account.
    vendors::mediation::MediationSdk::SetNetworkData(
        std::string(HeaderBiddingSdk::MEDIATION_NETWORK_KEY),
        HeaderBiddingSdk::MediationNetworkData(m_route.bidFormat, slotId, response));
    m_route.loadFromMediation();
}

void ISAdLoader::OnBidFailed(const vendors::headerbidding::BidError& error) {
    if (!m_route.bidFailureLog.empty()) engine::Debug::Log(std::string(m_route.bidFailureLog) + error.message);
    m_route.loadFromMediation();
}

}  // namespace ZRAds::Ads
