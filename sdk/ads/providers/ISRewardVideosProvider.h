#pragma once
// The mediation provider's rewarded videos: keeps one loaded, shows it at a placement, and turns
// the SDK's rewarded-video callbacks into the provider's rewarded events. The SDK's reward and
// close may come in either order: a reward up to SKIP_WAIT_SECONDS of real time after the close
// still counts; without one the video was skipped. Each shown video ends either rewarded or
// skipped (or failed), never two of them. Made when the mediation SDK has initialised; it starts
// loading at once. Main thread only.

#include <string>

#include "sdk/ads/RealtimeCall.h"
#include "sdk/ads/providers/ISFullScreenAdsProvider.h"

namespace ZRAds::Ads {

class ISRewardVideosProvider final : public ISFullScreenAdsProvider {
public:
    static constexpr float SKIP_WAIT_SECONDS = 0.5f;

    explicit ISRewardVideosProvider(AdsProviderIS& adsProvider);

    // The mediation SDK holds a video to show.
    [[nodiscard]] bool IsAdReady() const;
    // Nothing without a video.
    void ShowAd(const std::string& placement);

private:
    void LogLoad() const override;
    [[nodiscard]] bool IsAdAlreadyLoaded() const override { return IsAdReady(); }
    void RaiseLoadEvent() const override;
    void OnAdLoaded() override;
    void RaiseStartedEvents(const CoreAdImpressionData& impressionData) const override;
    void RaiseClickedEvent(const std::string& location) const override;

    void OnShowFailed(const vendors::mediation::MediationError& error);
    void OnRewarded(const vendors::mediation::AdInfo& info);
    [[nodiscard]] bool IsForPendingAd(const vendors::mediation::AdInfo& info) const;
    void OnClosed(const vendors::mediation::AdInfo& info);
    void GrantReward();
    void Skip();
    void ForgetClosingCallbacks();

    bool m_isAdRewarded = false;
    bool m_isAdClosed = false;
    RealtimeCall m_skipWait;
};

}  // namespace ZRAds::Ads
