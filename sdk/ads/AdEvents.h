#pragma once
// The ads' publish and subscribe hub: full-screen ads starting, showing, failing and finishing,
// banner changes and paid impressions.
//
// Each event is raised synchronously on the raiser's thread, in subscription order; a handler that
// throws stops the rest and the exception reaches the raiser.

#include <string>

#include "platform/engine/Event.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/CoreMediatorImpressionData.h"

namespace ZRAds::Ads {

class AdEvents {
public:
    AdEvents() = delete;

    // An interstitial, rewarded video or native ad failed to show.
    [[nodiscard]] static ZRCore::Event<>& AdFailedShow();
    // An ad finished showing at the location.
    [[nodiscard]] static ZRCore::Event<const std::string&>& AdShown();
    // A full-screen ad is about to show.
    [[nodiscard]] static ZRCore::Event<>& AdStartedShow();
    // Banners were shown, hidden or resized.
    [[nodiscard]] static ZRCore::Event<>& OnBannersStatusChangedEvent();
    // A full-screen ad closed, was skipped, rewarded, or failed to display.
    [[nodiscard]] static ZRCore::Event<AdType>& OnFullscreenAdFinishedEvent();
    // The mediation provider (by name) shows a full-screen ad.
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnFullscreenAdStartedEvent();
    [[nodiscard]] static ZRCore::Event<const CoreMediatorImpressionData&>& OnMediatorRevenuePaidEvent();

    static void SendMediatorRevenuePaidEvent(const CoreMediatorImpressionData& impressionData);
};

}  // namespace ZRAds::Ads
