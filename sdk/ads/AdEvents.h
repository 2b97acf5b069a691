#pragma once
// The ads' publish and subscribe hub: what the ad systems and providers tell the rest of the
// system about ads. Each event has a raiser named Send followed by the event; subscribers run
// synchronously on the raiser's thread, in subscription order, before the raiser returns, and one
// that throws stops the rest and the exception reaches the raiser.
//
// Orderings the raisers keep: an interstitial raises InterstitialAdShown then AdShown, both before
// its requester's callback; a rewarded video that was rewarded raises RewardAdShown then AdShown
// before its callback, a skipped one after it; AdBreakFinishedEvent comes before the reward reaches
// the bank.

#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/impressions/CoreMediatorImpressionData.h"

namespace ZRAds::Ads {

class AdEvents {
public:
    AdEvents() = delete;

    // A rewarded video was rewarded or skipped at the location.
    [[nodiscard]] static ZRCore::Event<const std::string&>& RewardAdShown();
    [[nodiscard]] static ZRCore::Event<const std::string&>& RewardAdSkipped();
    // An interstitial finished at the location.
    [[nodiscard]] static ZRCore::Event<const std::string&>& InterstitialAdShown();
    [[nodiscard]] static ZRCore::Event<const std::string&>& CrossPromotionAdShown();
    // An ad finished showing at the location.
    [[nodiscard]] static ZRCore::Event<const std::string&>& AdShown();
    // A full-screen ad is about to show.
    [[nodiscard]] static ZRCore::Event<>& AdStartedShow();
    // An interstitial, rewarded video or native ad failed to show.
    [[nodiscard]] static ZRCore::Event<>& AdFailedShow();
    [[nodiscard]] static ZRCore::Event<const CoreMediatorImpressionData&>& OnMediatorRevenuePaidEvent();
    // The provider (by name) shows a full-screen ad.
    [[nodiscard]] static ZRCore::Event<const std::string&>& OnFullscreenAdStartedEvent();
    // A full-screen ad closed, was skipped, rewarded, or failed to display.
    [[nodiscard]] static ZRCore::Event<AdType>& OnFullscreenAdFinishedEvent();
    // The ad-break pop-up paid its reward (the amount).
    [[nodiscard]] static ZRCore::Event<std::int64_t>& AdBreakFinishedEvent();
    // A show request was refused: the ad unit type ("interstitial" or "reward") and the cause.
    [[nodiscard]] static ZRCore::Event<const std::string&, const std::string&>& AdDisplayFailedRejectionCauseEvent();
    // Banners were shown, hidden or resized.
    [[nodiscard]] static ZRCore::Event<>& OnBannersStatusChangedEvent();

    static void SendRewardAdShownEvent(const std::string& location);
    static void SendRewardAdSkipped(const std::string& location);
    static void SendInterstitialAdShownEvent(const std::string& location);
    static void SendCrossPromotionAdShownEvent(const std::string& location);
    static void SendAdShownEvent(const std::string& location);
    static void SendAdStartedShowEvent();
    static void SendAdFailedShowEvent();
    static void SendMediatorRevenuePaidEvent(const CoreMediatorImpressionData& impressionData);
    static void SendFullscreenAdStartedEvent(const std::string& providerName);
    static void SendFullscreenAdFinishedEvent(AdType adType);
    static void SendAdBreakFinished(std::int64_t rewardAmount);
    static void SendAdDisplayFailedRejectionCauseEvent(const std::string& adUnitType, const std::string& cause);
    static void SendOnBannersStatusChangedEvent();
};

}  // namespace ZRAds::Ads
