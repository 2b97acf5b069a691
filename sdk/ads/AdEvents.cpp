#include "sdk/ads/AdEvents.h"

namespace ZRAds::Ads {

// Each event is a function-local static, so that it exists before any subscriber, whatever the order
// in which static objects start; its raiser invokes it.
#define ZR_AD_EVENT(Name, Raiser, Parameters, Arguments, ...)   \
    ZRCore::Event<__VA_ARGS__>& AdEvents::Name() {              \
        static ZRCore::Event<__VA_ARGS__> s_event;              \
        return s_event;                                         \
    }                                                           \
    void AdEvents::Raiser Parameters { Name().Invoke Arguments; }

// clang-format off
ZR_AD_EVENT(RewardAdShown, SendRewardAdShownEvent, (const std::string& location), (location), const std::string&)
ZR_AD_EVENT(RewardAdSkipped, SendRewardAdSkipped, (const std::string& location), (location), const std::string&)
ZR_AD_EVENT(InterstitialAdShown, SendInterstitialAdShownEvent, (const std::string& location), (location), const std::string&)
ZR_AD_EVENT(CrossPromotionAdShown, SendCrossPromotionAdShownEvent, (const std::string& location), (location), const std::string&)
ZR_AD_EVENT(AdShown, SendAdShownEvent, (const std::string& location), (location), const std::string&)
ZR_AD_EVENT(AdStartedShow, SendAdStartedShowEvent, (), ())
ZR_AD_EVENT(AdFailedShow, SendAdFailedShowEvent, (), ())
ZR_AD_EVENT(OnMediatorRevenuePaidEvent, SendMediatorRevenuePaidEvent, (const CoreMediatorImpressionData& impressionData), (impressionData), const CoreMediatorImpressionData&)
ZR_AD_EVENT(OnFullscreenAdStartedEvent, SendFullscreenAdStartedEvent, (const std::string& providerName), (providerName), const std::string&)
ZR_AD_EVENT(OnFullscreenAdFinishedEvent, SendFullscreenAdFinishedEvent, (AdType adType), (adType), AdType)
ZR_AD_EVENT(AdBreakFinishedEvent, SendAdBreakFinished, (std::int64_t rewardAmount), (rewardAmount), std::int64_t)
ZR_AD_EVENT(AdDisplayFailedRejectionCauseEvent, SendAdDisplayFailedRejectionCauseEvent, (const std::string& adUnitType, const std::string& cause), (adUnitType, cause), const std::string&, const std::string&)
ZR_AD_EVENT(OnBannersStatusChangedEvent, SendOnBannersStatusChangedEvent, (), ())
// clang-format on

#undef ZR_AD_EVENT

}  // namespace ZRAds::Ads
