// The mediation provider's interstitial and rewarded-video providers over the scripted SDK: the
// retry back-off, the events of a show and how it ends (the reward and the close in either order),
// impressions of other formats, and the impression analytics.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "sdk/ads/providers/ISInterstitialsProvider.h"
#include "sdk/ads/providers/ISRewardVideosProvider.h"
#include "tests/sdk/ads/providers/MediationProviderTest.h"

namespace {

using Events = std::vector<std::string>;
using vendors::mediation::FullScreenScript;
using vendors::mediation::MediationError;
using vendors::mediation::MediationSdk;
using vendors::mediation::RewardOrder;

// Tests here that depend on exact frames install their script before Start, because Start already
// makes the first load. The base's SetUp only zeroes the load delay, so a test that installs no
// script of its own shows its ads with the script's default show and close delays.
class ISFullScreenAdsProviderTest : public zrtest::MediationProviderTest {
protected:
    // Zero delays do not make the SDK answer inside the call: an answer still comes in the next
    // frame, which is why tests run a frame or more even with this script.
    static FullScreenScript Quick() {
        FullScreenScript script;
        script.loadDelayFrames = 0;
        script.showDelayFrames = 0;
        script.closeDelayFrames = 0;
        return script;
    }
};

TEST_F(ISFullScreenAdsProviderTest, FailedLoadsRetryAfterTwoToTheFailuresSecondsUpToSixtyFour) {
    FullScreenScript noFill = Quick();
    noFill.loadError = MediationError::NoFill();
    MediationSdk::SetInterstitialScript(noFill);
    Start(INTERSTITIALS);
    // Start runs only five frames, far less than the first delay of two seconds, so the failed
    // first load has not been retried yet.
    ASSERT_EQ(CallCount("LoadInterstitial"), 1u);
    // Each retry comes one frame after its delay: the SDK answers the load in the next frame.
    const auto retriesAfter = [this](float seconds) {
        // Both values are read before the wait, so the helper measures from wherever the previous
        // retry left off and the calls below have to follow each other without extra frames
        // between them.
        const std::size_t loads = CallCount("LoadInterstitial");
        const float start = engine::Time::unscaledTime();
        // The extra second bounds the loop: a retry that never comes ends in a failed expectation
        // below instead of an endless run.
        while (CallCount("LoadInterstitial") == loads && engine::Time::unscaledTime() - start < seconds + 1.0f)
            RunFrames(1);
        // The tolerance of 0.05 seconds is three frames at 60 frames a second, enough for the
        // frame in which the SDK answers.
        EXPECT_NEAR(engine::Time::unscaledTime() - start, seconds, 0.05f);
    };
    // The wait after failure n is 2 to the power of n, with n capped at 6: the first gives 2
    // seconds, the sixth 64, and the seventh stays at 64. The seventh wait ends by sending the
    // eighth load, whose failure is not counted yet.
    for (const float seconds : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) retriesAfter(seconds);
    EXPECT_EQ(m_provider.InterstitialsProvider()->RetryAttempt(), 7);  // the eighth failure answers next frame

    // The eighth load went out under the no-fill script and still fails, so one more wait of 64
    // seconds passes before the ninth load fills.
    MediationSdk::SetInterstitialScript(Quick());
    retriesAfter(64.0f);
    RunFrames(1);
    ASSERT_TRUE(m_provider.IsInterstitialReady());
    EXPECT_EQ(m_provider.InterstitialsProvider()->RetryAttempt(), 0);
    // The ad that is ready still shows; the new script only hits the load after its close. A wait
    // of 2 seconds there proves that the back-off really started over and does not just read zero.
    MediationSdk::SetInterstitialScript(noFill);
    m_provider.ShowInterstitial("level_end", nullptr);
    RunFrames(2);
    retriesAfter(2.0f);
}

// One order of reward and close. The gap is the number of frames by which the reward follows the
// close, and is 0 where no reward comes after it.
struct RaceCase {
    const char* name;
    RewardOrder order;
    int rewardGapFrames;
    bool reportsImpression;
    Events expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct, so it has to stay in the namespace of RaceCase.
void PrintTo(const RaceCase& raceCase, std::ostream* out) { *out << raceCase.name; }

// WithParamInterface only adds GetParam. TestWithParam would bring in a second Test base beside
// the one the fixture already has.
class RewardRaceTest : public ISFullScreenAdsProviderTest, public ::testing::WithParamInterface<RaceCase> {};

// The skip wait is half a second: 30 frames.
TEST_P(RewardRaceTest, AShownVideoEndsRewardedOrSkippedOnceAndTheNextOneLoads) {
    FullScreenScript script = Quick();
    script.rewardOrder = GetParam().order;
    script.rewardGapFrames = GetParam().rewardGapFrames;
    script.reportsImpression = GetParam().reportsImpression;
    MediationSdk::SetRewardedVideoScript(script);
    Start(REWARDED);
    // Drops the events of the first load, so the expected lists begin with the show.
    m_events.Take();
    m_provider.ShowRewardedVideo("shop", nullptr);
    // One second covers both the 30-frame wait and the latest reward: a gap of 20 frames falls
    // inside the wait and rewards, while a gap of 40 arrives after the skip.
    RunFrames(60);
    EXPECT_EQ(m_events.Take(), GetParam().expected);
    // One load from Start and one after the show. A reward that arrives after the skip must not
    // cause a third.
    EXPECT_EQ(CallCount("LoadRewardedVideo"), 2u);
    EXPECT_TRUE(m_provider.IsRewardedVideoAvailable("shop"));
}

const Events REWARDED_EVENTS{"fullscreen started IronSource", "rv started shop", "paid reward",
                             "fullscreen finished 2",         "rv rewarded",     "rv loaded"};
// Only the outcome differs from the rewarded list: revenue follows the impression, so a skipped
// video is paid as well.
const Events SKIPPED_EVENTS{"fullscreen started IronSource", "rv started shop", "paid reward",
                            "fullscreen finished 2",         "rv skipped",      "rv loaded"};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Orders, RewardRaceTest,
    ::testing::Values(RaceCase{"RewardThenClose", RewardOrder::RewardThenClose, 0, true, REWARDED_EVENTS},
                      RaceCase{"CloseThenRewardInTime", RewardOrder::CloseThenReward, 20, true, REWARDED_EVENTS},
                      RaceCase{"CloseThenRewardTooLate", RewardOrder::CloseThenReward, 40, true, SKIPPED_EVENTS},
                      RaceCase{"CloseAlone", RewardOrder::CloseWithoutReward, 0, true, SKIPPED_EVENTS},
                      RaceCase{"SkippedWithoutImpression",
                               RewardOrder::CloseWithoutReward,
                               0,
                               false,
                               {"fullscreen started IronSource", "rv started shop", "fullscreen finished 2",
                                "rv skipped", "rv loaded"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ISFullScreenAdsProviderTest, ARewardTooLateForItsVideoDoesNotRewardTheNextOne) {
    FullScreenScript late = Quick();
    late.rewardOrder = RewardOrder::CloseThenReward;
    late.rewardGapFrames = 40;
    MediationSdk::SetRewardedVideoScript(late);
    Start(REWARDED);
    m_provider.ShowRewardedVideo("shop", nullptr);
    RunFrames(35);  // skipped, the next video loaded; its reward still on the way
    FullScreenScript skipped = Quick();
    skipped.rewardOrder = RewardOrder::CloseWithoutReward;
    // The first video's reward is due about 5 frames from here (40 less the 35 already run). A
    // close delay of 10 keeps the second video on screen when it arrives, the moment at which it
    // could be credited to the wrong show.
    skipped.closeDelayFrames = 10;
    MediationSdk::SetRewardedVideoScript(skipped);
    // Removes the first video's skip, so the counts below cover the second show alone.
    m_events.Take();
    m_provider.ShowRewardedVideo("shop", nullptr);
    RunFrames(60);
    const Events events = m_events.Take();
    EXPECT_EQ(std::ranges::count(events, std::string("rv skipped")), 1) << ::testing::PrintToString(events);
    EXPECT_EQ(std::ranges::count(events, std::string("rv rewarded")), 0);
}

TEST_F(ISFullScreenAdsProviderTest, AnInterstitialShowRaisesItsEventsCountsItsImpressionAndLoadsTheNext) {
    FullScreenScript script = Quick();
    script.revenue = 0.03;
    script.playerClicks = true;
    MediationSdk::SetInterstitialScript(script);
    Start(INTERSTITIALS);
    EXPECT_EQ(m_events.Take(), (Events{"int ready"}));
    m_provider.ShowInterstitial("level_end", nullptr);
    RunFrames(3);
    EXPECT_EQ(m_events.Take(), (Events{"fullscreen started IronSource", "int started level_end", "int show succeeded",
                                       "paid interstitial", "int clicked level_end", "fullscreen finished 1",
                                       "int finished", "int ready"}));
    ASSERT_EQ(m_events.paid.size(), 1u);
    EXPECT_EQ(m_events.paid[0].Revenue, 0.03);
    EXPECT_EQ(m_events.paid[0].MediatorName, "IronSource");
    EXPECT_EQ(m_provider.InterstitialsProvider()->ImpressionsPerSession(), 1);
    // The SDK's close refreshed the segment before the next load.
    EXPECT_EQ(MediationSdk::Calls("SetSegment").back()["customs"]["impressionsCount"], "1");

    const auto unified = m_analytics.Named("ad_impression_unified");
    // One event for the load, one for the paid impression and one after it. The last must have an
    // empty location, so that level_end does not leak from the finished show into what follows.
    ASSERT_EQ(unified.size(), 3u);
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(unified[0], "app_ad_type"), "loaded");
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(unified[1], "app_ad_type"), "paid");
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(unified[1], "app_ad_location"), "level_end");
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(unified[1], "app_ad_unit_format"), "interstitial");
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(unified[2], "app_ad_location"), "");
}

TEST_F(ISFullScreenAdsProviderTest, ALoadWhileAnAdIsReadyOnlySaysSoAndAClearOfItIsRefused) {
    Start(INTERSTITIALS);
    m_events.Take();
    m_provider.InterstitialsProvider()->Load();
    m_provider.ClearInterstitial();
    // Two frames give a load or a clear that slipped through time to reach the SDK and be noticed.
    RunFrames(2);
    EXPECT_EQ(m_events.Take(), (Events{"int load"}));
    EXPECT_EQ(CallCount("LoadInterstitial"), 1u);
    EXPECT_TRUE(m_provider.IsInterstitialReady());
}

TEST_F(ISFullScreenAdsProviderTest, AnImpressionOfAnotherFormatChangesNothingHere) {
    Start(INTERSTITIALS | REWARDED);
    const std::string interstitialId = m_provider.GetCoreInterstitialImpressionData()->AdUnitIdentifier;
    m_events.Take();
    m_provider.ShowRewardedVideo("shop", nullptr);
    RunFrames(2);
    // Shows that the rewarded impression did arrive; without it the unchanged interstitial state
    // below would prove nothing.
    EXPECT_EQ(m_events.paid.size(), 1u);
    EXPECT_EQ(m_provider.InterstitialsProvider()->GetAdState(), ZRAds::Ads::FullScreenAdLifeCycle::AdState::LOADED);
    EXPECT_EQ(m_provider.InterstitialsProvider()->ImpressionsPerSession(), 0);
    EXPECT_EQ(m_provider.GetCoreInterstitialImpressionData()->AdUnitIdentifier, interstitialId);
}

TEST_F(ISFullScreenAdsProviderTest, FailedShowsEndTheirAttemptAndTheRewardedOneSendsItsErrorImpression) {
    FullScreenScript failing = Quick();
    // Only the show fails, the loads still fill, so both formats can be ready at first and load
    // again after the failure.
    failing.showError = MediationError{520, "No internet"};
    MediationSdk::SetInterstitialScript(failing);
    MediationSdk::SetRewardedVideoScript(failing);
    Start(INTERSTITIALS | REWARDED);
    m_events.Take();
    m_provider.ShowInterstitial("level_end", nullptr);
    m_provider.ShowRewardedVideo("shop", nullptr);
    RunFrames(2);
    // Both shows are requested before a frame runs, so both starts precede either failure. Each
    // failed attempt still raises its finished event, keeping starts and finishes paired, and the
    // two reloads answer last.
    EXPECT_EQ(m_events.Take(),
              (Events{"fullscreen started IronSource", "fullscreen started IronSource", "fullscreen finished 1",
                      "int show failed code 520: No internet", "fullscreen finished 2",
                      "rv show failed 520 No internet", "int ready", "rv loaded"}));
    const auto unified = m_analytics.Named("ad_impression_unified");
    ASSERT_FALSE(unified.empty());
    // Two shows failed but exactly one error impression is expected, so a failed interstitial must
    // not add its own.
    EXPECT_EQ(std::ranges::count_if(
                  unified,
                  [](const auto& event) { return zrtest::AnalyticsEventLog::Text(event, "app_ad_type") == "error"; }),
              1);
}

}  // namespace
