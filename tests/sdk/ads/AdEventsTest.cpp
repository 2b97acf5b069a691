/*
 * Checks how the static ad events pass a raise on to their subscribers. Each Send call runs the
 * handlers of its own event directly, in the order they subscribed and before it returns, so the
 * tests need no frames and compare a recorded list of calls right after raising. The events are
 * shared by the whole process, so each test keeps its subscriptions in local variables next to the
 * data that the handlers write to. The later tests cover what a handler can do to a raise in
 * progress: end its own subscription, or throw.
 */
#include "sdk/ads/AdEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ZRAds::Ads::AdEvents;

// Each raise reaches its own event's subscribers with its arguments and no other event's; a raise
// nobody hears is not kept for a subscriber that comes later.
TEST(AdEventsTest, EachRaiseReachesOnlyItsOwnEventAndIsNotKeptForLaterSubscribers) {
    // Raised while nobody in this test listens. If one of these were kept, it would show up as an
    // extra entry in the list, which is compared in full at the end.
    AdEvents::SendInterstitialAdShownEvent("unheard");
    AdEvents::SendAdBreakFinished(1);
    AdEvents::SendOnBannersStatusChangedEvent();

    // Declared before the subscriptions, so it is destroyed after them: the handlers hold a
    // reference to it.
    std::vector<std::string> heard;
    std::vector<ZRCore::Subscription> subscriptions;
    // Builds a handler that writes its event's name in front of the text it receives, so an
    // argument delivered to the wrong event is visible. The name is captured as a pointer, which
    // is fine for the string literals passed here.
    const auto hear = [&heard](const char* name) {
        return [&heard, name](const std::string& text) { heard.push_back(std::string(name) + " " + text); };
    };
    // The same for events that carry no argument: the name alone is recorded.
    const auto hearNothing = [&heard](const char* name) { return [&heard, name] { heard.emplace_back(name); }; };
    subscriptions.push_back(AdEvents::RewardAdShown().Subscribe(hear("RewardAdShown")));
    subscriptions.push_back(AdEvents::RewardAdSkipped().Subscribe(hear("RewardAdSkipped")));
    subscriptions.push_back(AdEvents::InterstitialAdShown().Subscribe(hear("InterstitialAdShown")));
    subscriptions.push_back(AdEvents::CrossPromotionAdShown().Subscribe(hear("CrossPromotionAdShown")));
    subscriptions.push_back(AdEvents::AdShown().Subscribe(hear("AdShown")));
    subscriptions.push_back(AdEvents::OnFullscreenAdStartedEvent().Subscribe(hear("FullscreenStarted")));
    subscriptions.push_back(AdEvents::AdStartedShow().Subscribe(hearNothing("AdStartedShow")));
    subscriptions.push_back(AdEvents::AdFailedShow().Subscribe(hearNothing("AdFailedShow")));
    subscriptions.push_back(AdEvents::OnBannersStatusChangedEvent().Subscribe(hearNothing("BannersChanged")));
    subscriptions.push_back(AdEvents::AdBreakFinishedEvent().Subscribe(
        [&heard](std::int64_t reward) { heard.push_back("AdBreakFinished " + std::to_string(reward)); }));
    // The enum is recorded as its number, so REWARD appears as "FullscreenFinished 2" and
    // renumbering AdType would change the expected text.
    subscriptions.push_back(AdEvents::OnFullscreenAdFinishedEvent().Subscribe([&heard](ZRAds::AdType type) {
        heard.push_back("FullscreenFinished " + std::to_string(static_cast<int>(type)));
    }));

    AdEvents::SendRewardAdShownEvent("a");
    AdEvents::SendRewardAdSkipped("b");
    AdEvents::SendInterstitialAdShownEvent("c");
    AdEvents::SendCrossPromotionAdShownEvent("d");
    AdEvents::SendAdShownEvent("e");
    AdEvents::SendFullscreenAdStartedEvent("f");
    AdEvents::SendAdStartedShowEvent();
    AdEvents::SendAdFailedShowEvent();
    AdEvents::SendOnBannersStatusChangedEvent();
    AdEvents::SendAdBreakFinished(120);
    AdEvents::SendFullscreenAdFinishedEvent(ZRAds::AdType::REWARD);

    // Eleven raises must give exactly eleven entries in the order of raising. One comparison thus
    // catches a lost raise, a second delivery and a raise that reached another event.
    EXPECT_EQ(heard, (std::vector<std::string>{"RewardAdShown a", "RewardAdSkipped b", "InterstitialAdShown c",
                                               "CrossPromotionAdShown d", "AdShown e", "FullscreenStarted f",
                                               "AdStartedShow", "AdFailedShow", "BannersChanged", "AdBreakFinished 120",
                                               "FullscreenFinished 2"}));
}

// Both handlers receive the same pair of arguments. The check follows the raise directly, so a
// delivery put off until later would leave the list empty and fail.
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
    // Declared before it is assigned because the handler has to name it. The handler captures it
    // by reference, so by the time of the raise it sees the subscription stored by the assignment.
    ZRCore::Subscription once;
    once = AdEvents::RewardAdShown().Subscribe([&](const std::string& location) {
        calls.push_back("once " + location);
        // Ends the subscription while the raise is still going through its handlers. The raise
        // must cope with that: "always" still hears "reward_double", and only the second raise
        // passes this handler by.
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
    // Must subscribe before the other handler: handlers run in the order of subscription, so the
    // other way round "later" would have run before the throw.
    ZRCore::Subscription thrower =
        AdEvents::AdStartedShow().Subscribe([] { throw std::runtime_error("subscriber fault"); });
    ZRCore::Subscription later = AdEvents::AdStartedShow().Subscribe([&] { laterRan = true; });
    // The raise does not catch what a handler throws, so code that sends an event has to expect
    // exceptions from its subscribers, and the remaining handlers miss that raise.
    EXPECT_THROW(AdEvents::SendAdStartedShowEvent(), std::runtime_error);
    EXPECT_FALSE(laterRan);
}

}  // namespace
