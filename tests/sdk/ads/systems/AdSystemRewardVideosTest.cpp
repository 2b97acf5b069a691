/*
 * Drives rewarded video requests with scripted provider reports and simulated time, and checks
 * which result the requester hears and how often. A request is shown at once when the provider has
 * a video; otherwise it waits behind a blocking overlay that retries until its time runs out.
 * Provider reports, a newer request or the close button of the clear overlay can also end it.
 * Fixture requests append to m_results, so its size exposes a second answer, and the static
 * IsAdShowing state is checked beside it.
 */
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/UI/ClearAdPopUp.h"
#include "sdk/ads/UI/RewardAdBlocker.h"
#include "sdk/ads/systems/AdSystemRewardVideos.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "tests/sdk/ads/systems/AdSystemTestBase.h"

namespace {

using ZRAds::Ads::AdEvents;
using ZRAds::Ads::AdSystemBase;
using ZRAds::Ads::AdSystemRewardVideos;
using ZRAds::Ads::VideoResult;
using Results = std::vector<VideoResult>;

constexpr const char* LOCATION = "reward_test";
const std::string SHOW = std::string("ShowRewardedVideo(") + LOCATION + ")";

class AdSystemRewardVideosTest : public zrtest::AdSystemTestBase {
protected:
    void SetUp() override {
        AdSystemTestBase::SetUp();
        // The base SetUp has to run first: it creates m_ads and gives it the overlay templates.
        m_system.Initialise({&m_provider}, m_ads);
    }

    void Request() {
        m_system.ShowRewardAd(LOCATION, [this](VideoResult result) { m_results.push_back(result); });
    }
    [[nodiscard]] static bool BlockerOnScreen() {
        return engine::Object::FindObjectOfType<ZRAds::UI::RewardAdBlocker>() != nullptr;
    }
    [[nodiscard]] static ZRAds::UI::ClearAdPopUp* ClearOverlay() {
        return engine::Object::FindObjectOfType<ZRAds::UI::ClearAdPopUp>();
    }

    AdSystemRewardVideos m_system;
    Results m_results;
};

TEST_F(AdSystemRewardVideosTest, WithDefaultsAndNoVideoTheOverlayFailsTheRequestOnceAfterThreePlusOneSeconds) {
    Request();
    // 3.9 s is just short of the 3 + 1 seconds and the next step, to 4.1 s, just past them, so the
    // two checks enclose the moment the wait ends.
    RunFor(3.9f);
    EXPECT_TRUE(m_results.empty());
    EXPECT_TRUE(BlockerOnScreen());

    RunFor(0.2f);
    EXPECT_EQ(m_results, Results{VideoResult::Failed});
    EXPECT_FALSE(BlockerOnScreen());
    EXPECT_EQ(m_provider.Count(SHOW), 0) << "without a provider report every retry stays pending";

    // More time passes to show that no leftover retry or timer answers the request again.
    RunFor(5.0f);
    EXPECT_EQ(m_results.size(), 1u);
}

TEST_F(AdSystemRewardVideosTest, AVideoLoadedDuringTheWaitIsRetriedAtOnceAndTheOverlayGoesWhenItStarts) {
    Request();
    RunFor(1.2f);
    ASSERT_EQ(m_provider.Count(SHOW), 0);

    m_provider.m_rewardedAvailable = true;
    m_provider.OnRewardedVideoAdLoaded();
    EXPECT_EQ(m_provider.Count(SHOW), 1) << "the retry pending since 0.5 s runs on the load report";

    m_provider.OnRewardedVideoAdStarted({});
    RunFrames(1);
    EXPECT_FALSE(BlockerOnScreen());
    m_provider.OnRewardedVideoAdRewarded();
    EXPECT_EQ(m_results, Results{VideoResult::Finished});
}

TEST_F(AdSystemRewardVideosTest, RewardedAndSkippedBothCountButTellTheRequesterBeforeOrAfterTheEvents) {
    struct Case {
        const char* name;
        // A pointer to a member function of the provider, so one loop body can send either report.
        void (zrtest::ScriptedAdsProvider::*report)() const;
        // The number after "callback" is the VideoResult as an integer, and its place in the list
        // tells whether the requester heard before or after the two events.
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"rewarded", &zrtest::ScriptedAdsProvider::OnRewardedVideoAdRewarded,
         {"RewardAdShown", "AdShown", "callback 3"}},
        {"skipped", &zrtest::ScriptedAdsProvider::OnRewardedVideoAdSkipped, {"callback 2", "RewardAdShown", "AdShown"}},
    };
    std::vector<std::string> order;
    // Both handlers hold order by reference. The subscriptions are declared after it and so are
    // destroyed before it.
    const auto rewardShown = AdEvents::RewardAdShown().Subscribe([&](const std::string&) { order.push_back("RewardAdShown"); });
    const auto adShown = AdEvents::AdShown().Subscribe([&](const std::string&) { order.push_back("AdShown"); });
    m_provider.m_rewardedAvailable = true;
    int watched = 0;
    for (const Case& testCase : cases) {
        order.clear();
        m_system.ShowRewardAd(LOCATION, [&](VideoResult r) { order.push_back("callback " + std::to_string(int(r))); });
        EXPECT_TRUE(AdSystemBase::IsAdShowing()) << testCase.name;
        (m_provider.*testCase.report)();
        EXPECT_EQ(order, testCase.order) << testCase.name;
        EXPECT_FALSE(AdSystemBase::IsAdShowing()) << testCase.name;
        // watched runs on across the cases: 1 after the rewarded video and 2 after the skipped
        // one, so a skip counts as a watched reward too.
        EXPECT_EQ(ZRCore::SaveData::BucketUseStats::RewardsWatched(), ++watched) << testCase.name;
    }
}

TEST_F(AdSystemRewardVideosTest, AShowFailureEndsTheRequestUnlessTheWaitingOverlayStillRetries) {
    struct Case {
        int errorCode;
        bool videoReady;  // shown at once; else the waiting overlay is on screen
        // Empty when the request must still be waiting after the failure.
        Results results;
    };
    const Case cases[] = {
        {AdSystemRewardVideos::ERROR_CODE_NO_INTERNET, false, {VideoResult::FailedNoInternet}},
        {AdSystemRewardVideos::ERROR_CODE_NO_INTERNET, true, {VideoResult::FailedNoInternet}},
        {7, false, {}},
        {7, true, {VideoResult::Failed}},
    };
    for (const Case& testCase : cases) {
        // Gives a number that names the case: error 7 traces as 70 without a ready video and as 71
        // with one.
        SCOPED_TRACE(testCase.errorCode * 10 + testCase.videoReady);
        // Also drops the result added by the closing skip of the case before, when that request
        // was still waiting.
        m_results.clear();
        m_provider.m_rewardedAvailable = testCase.videoReady;
        Request();
        m_provider.OnRewardedVideoAdShowFailed(testCase.errorCode, "show failed");
        RunFrames(1);
        EXPECT_EQ(m_results, testCase.results);
        // The blocker must be up exactly when nothing was answered, which happens only for error 7
        // without a ready video.
        EXPECT_EQ(BlockerOnScreen(), m_results.empty());
        m_provider.OnRewardedVideoAdSkipped();  // ends a request still waiting
    }
}

TEST_F(AdSystemRewardVideosTest, TheClearOverlayComesAfterHalfASecondAndClosingItFinishesTheRequestOnce) {
    m_provider.m_rewardedAvailable = true;
    Request();
    // 0.4 s lies before the half second and the 0.6 s reached next lies after it.
    RunFor(0.4f);
    EXPECT_EQ(ClearOverlay(), nullptr);
    RunFor(0.2f);
    ASSERT_NE(ClearOverlay(), nullptr);

    ClearOverlay()->OnClosePressed();
    RunFor(0.3f);  // the outro
    EXPECT_EQ(m_results, Results{VideoResult::Finished});
    // Closing the overlay has already answered the request, so this late report must not add a
    // second result.
    m_provider.OnRewardedVideoAdRewarded();
    EXPECT_EQ(m_results.size(), 1u);
    EXPECT_FALSE(AdSystemBase::IsAdShowing());
}

// The overlay's delay counts from the request that is waiting, not from one it replaced.
TEST_F(AdSystemRewardVideosTest, ASupersededRequestTakesItsClearOverlayTimerWithIt) {
    m_provider.m_rewardedAvailable = true;
    Request();
    RunFor(0.4f);
    Request();
    EXPECT_EQ(m_results, Results{VideoResult::Failed});
    // Now 0.8 s have passed since the first request but only 0.4 s since the second. A timer left
    // over from the first would already have brought up the overlay.
    RunFor(0.4f);
    EXPECT_EQ(ClearOverlay(), nullptr);
    RunFor(0.2f);
    EXPECT_NE(ClearOverlay(), nullptr);
    EXPECT_TRUE(AdSystemBase::IsAdShowing());
}

TEST_F(AdSystemRewardVideosTest, RequestsThatNobodyElseWouldAnswerEndAtOnce) {
    AdSystemRewardVideos uninitialised;
    uninitialised.ShowRewardAd(LOCATION, [this](VideoResult result) { m_results.push_back(result); });
    EXPECT_EQ(m_results, Results{VideoResult::Failed}) << "not initialised";

    m_results.clear();
    Request();
    Request();
    EXPECT_EQ(m_results, Results{VideoResult::Failed}) << "superseded";

    // The second request of the pair above is still waiting here; it gives the first of the two
    // results counted below.
    m_results.clear();
    m_ads->SetRewardAdBlocker({});
    Request();
    EXPECT_EQ(m_results.size(), 2u) << "the waiting one, then the one without an overlay to retry";
}

TEST_F(AdSystemRewardVideosTest, ARequestMadeFromTheCallbackKeepsItsOwnCallback) {
    m_provider.m_rewardedAvailable = true;
    m_system.ShowRewardAd(LOCATION, [this](VideoResult) { Request(); });
    // The skip answers the first request, and its callback makes a new request while that answer
    // is still being delivered. If the stored callback were cleared only after the call, the new
    // one would be lost and the reward report below would leave m_results empty.
    m_provider.OnRewardedVideoAdSkipped();
    m_provider.OnRewardedVideoAdRewarded();
    EXPECT_EQ(m_results, Results{VideoResult::Finished});
}

// Random request sequences against random provider reports, pauses of the frame loop and clicks of
// the clear overlay: once the provider has failed a last time and the overlay's time has run out,
// every request has heard back exactly once and no ad is marked as showing.
TEST_F(AdSystemRewardVideosTest, EveryRequestEndsInExactlyOneOutcome) {
    // With a fixed seed std::mt19937 gives the same sequence on each run, so a failing script
    // number can be reproduced.
    std::mt19937 random(24);
    std::vector<int> outcomes;
    const std::function<void()> steps[] = {
        [&] {
            m_provider.m_rewardedAvailable = random() % 2 == 0;
            // The callback keeps the index and not a reference to the counter, because a later
            // push_back may move the elements while this request is still open.
            const std::size_t id = outcomes.size();
            outcomes.push_back(0);
            m_system.ShowRewardAd(LOCATION, [&outcomes, id](VideoResult) { ++outcomes[id]; });
        },
        [&] { m_provider.m_rewardedAvailable = !m_provider.m_rewardedAvailable; },
        [&] { m_provider.OnRewardedVideoAdLoaded(); },
        [&] { m_provider.OnRewardedVideoAdStarted({}); },
        [&] { m_provider.OnRewardedVideoAdShowFailed(random() % 2 ? AdSystemRewardVideos::ERROR_CODE_NO_INTERNET : 7, ""); },
        [&] { m_provider.OnRewardedVideoAdRewarded(); },
        [&] { m_provider.OnRewardedVideoAdSkipped(); },
        [&] { RunFor(static_cast<float>(random() % 20) / 10.0f); },
        [&] {
            if (ZRAds::UI::ClearAdPopUp* overlay = ClearOverlay()) overlay->OnClosePressed();
            RunFor(0.3f);
        },
    };
    for (int script = 0; script < 200; ++script) {
        const int length = 1 + static_cast<int>(random() % 12);
        for (int step = 0; step < length; ++step) steps[random() % std::size(steps)]();
        // Settles what the script left open. 4.5 s outlasts the 4 s wait behind the blocker, the
        // failure then ends a video that was shown but never finished, and another 4.5 s lets a
        // wait run out that the failure did not end.
        RunFor(4.5f);
        m_provider.OnRewardedVideoAdShowFailed(7, "");
        RunFor(4.5f);
        // outcomes is kept across scripts, so a second answer to a request from an earlier script
        // is caught here too.
        for (std::size_t id = 0; id < outcomes.size(); ++id)
            ASSERT_EQ(outcomes[id], 1) << "script " << script << ", request " << id;
        ASSERT_FALSE(AdSystemBase::IsAdShowing()) << "script " << script;
    }
}

}  // namespace
