#include "sdk/ads/AdEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ZRAds::Ads::AdEvents;

TEST(AdEventsTest, RaisingWithoutSubscribersDoesNothing) {
    EXPECT_NO_THROW(AdEvents::SendInterstitialAdShownEvent("interstitial_after_scan"));
    EXPECT_NO_THROW(AdEvents::SendAdBreakFinished(120));
    EXPECT_NO_THROW(AdEvents::SendOnBannersStatusChangedEvent());
}

TEST(AdEventsTest, SubscribersRunInOrderBeforeTheRaiseReturns) {
    std::vector<std::string> calls;
    ZRCore::Subscription first =
        AdEvents::AdDisplayFailedRejectionCauseEvent().Subscribe([&](const std::string& unit, const std::string& cause) {
            calls.push_back("first " + unit + " " + cause);
        });
    ZRCore::Subscription second = AdEvents::AdDisplayFailedRejectionCauseEvent().Subscribe(
        [&](const std::string& unit, const std::string&) { calls.push_back("second " + unit); });
    AdEvents::SendAdDisplayFailedRejectionCauseEvent("interstitial", "NO_FILL");
    EXPECT_EQ(calls, (std::vector<std::string>{"first interstitial NO_FILL", "second interstitial"}));
}

TEST(AdEventsTest, ASubscriberThatUnsubscribesInItsHandlerCompletesTheRaiseAndMissesTheNext) {
    std::vector<std::string> calls;
    ZRCore::Subscription once;
    once = AdEvents::RewardAdShown().Subscribe([&](const std::string& location) {
        calls.push_back("once " + location);
        once.Reset();
    });
    ZRCore::Subscription always =
        AdEvents::RewardAdShown().Subscribe([&](const std::string& location) { calls.push_back("always " + location); });

    AdEvents::SendRewardAdShownEvent("reward_double");
    AdEvents::SendRewardAdShownEvent("reward_triple");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"once reward_double", "always reward_double", "always reward_triple"}));
}

TEST(AdEventsTest, AThrowingSubscriberStopsTheLaterOnesAndReachesTheRaiser) {
    bool laterRan = false;
    ZRCore::Subscription thrower =
        AdEvents::AdStartedShow().Subscribe([] { throw std::runtime_error("subscriber fault"); });
    ZRCore::Subscription later = AdEvents::AdStartedShow().Subscribe([&] { laterRan = true; });
    EXPECT_THROW(AdEvents::SendAdStartedShowEvent(), std::runtime_error);
    EXPECT_FALSE(laterRan);
}

}  // namespace
