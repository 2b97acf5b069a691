#pragma once
// The mediation provider's interstitials: keeps one loaded, shows it at a placement, and turns the
// SDK's interstitial callbacks into the provider's interstitial events. Made when the mediation
// SDK has initialised; it starts loading at once. Main thread only.

#include <string>

#include "sdk/ads/providers/ISFullScreenAdsProvider.h"

namespace ZRAds::Ads {

class ISInterstitialsProvider final : public ISFullScreenAdsProvider {
public:
    explicit ISInterstitialsProvider(AdsProviderIS& adsProvider);

    // Nothing without a loaded ad that has not yet been handed to the SDK.
    void ShowAd(const std::string& placement);
    // Drops the current ad so that a fresh one loads; refused while one is on its way or waiting.
    void ClearCurrentAd();

    [[nodiscard]] bool IsAdReady() const noexcept { return m_isAdReady; }
    // Paid interstitial impressions since this provider was made.
    [[nodiscard]] int ImpressionsPerSession() const noexcept { return m_impressionsPerSession; }

private:
    void LogLoad() const override;
    [[nodiscard]] bool IsAdAlreadyLoaded() const override { return m_isAdReady; }
    void RaiseLoadEvent() const override;
    void OnAdLoaded() override;
    void OnAdLoadFailed(const std::string& error) override;
    void RaiseStartedEvents(const CoreAdImpressionData& impressionData) const override;
    void RaiseClickedEvent(const std::string& location) const override;
    void OnImpressionPaid() override { ++m_impressionsPerSession; }
    void OnAttemptCleared() override { m_isAdReady = false; }

    void OnShowFailed(const vendors::mediation::MediationError& error, const vendors::mediation::AdInfo& info);
    void OnClosed(const vendors::mediation::AdInfo& info);

    bool m_isAdReady = false;
    int m_impressionsPerSession = 0;
};

}  // namespace ZRAds::Ads
