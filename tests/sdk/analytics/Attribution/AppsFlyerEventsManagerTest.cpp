// The attribution event rules: the one gate every event passes, level completions, revenue
// thresholds in cents, per-impression revenue steps and records, and the minutes of active play
// with their idle and pause resets.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/providers/AdsProviderBase.h"
#include "sdk/analytics/Attribution/AppsFlyerEventsManager.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketAttribution.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "tests/sdk/analytics/Attribution/AttributionFixture.h"

namespace ZRAttribution::Attribution {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;
using vendors::attribution::AttributionSdk;
using ZRCore::SaveData::BucketAttribution;

// Base for the attribution tests. Start configures the events and brings the provider up to the
// started state, after which a test raises game or ad signals and reads the vendor SDK's recorded
// calls.
class AppsFlyerEventsManagerTest : public zrtest::AttributionFixture {
protected:
    AppsFlyerEventsManager& Start(const std::string& entries, const std::string& more = "") {
        // The configuration must be in place before the provider starts. The second argument is
        // raw JSON text placed beside the event list, so a caller that uses it supplies the
        // leading comma itself.
        SetAttributionEvents(entries, more);
        AppsFlyerEventsManager* events = StartProvider(Until::STARTED).EventsManager();
        // Throws instead of using an ASSERT macro, because those return without a value and cannot
        // be used in a function that returns a reference.
        if (!events) throw std::runtime_error("the SDK did not start");
        return *events;
    }
    static void PayImpression(double revenue, std::optional<ZRAds::Ads::AdFormat> format,
                              const char* mediator = "ironSource") {
        ZRAds::Ads::AdEvents::SendMediatorRevenuePaidEvent(
            {"unit", format, "", "", revenue, "", mediator, "network", "placement-7", "segment-a"});
    }
};

// The name "plain" is listed twice, first enabled and then disabled, and still passes, so the
// first entry decides. An unlisted name is treated like a disabled one and logged with the same
// message.
TEST_F(AppsFlyerEventsManagerTest, OnlyEnabledNamesPassAndATemplatedNameOnlyForAListedValueOncePerRun) {
    AppsFlyerEventsManager& events = Start(R"({"eventName": "plain", "enabled": true},
                                              {"eventName": "off", "enabled": false},
                                              {"eventName": "plain", "enabled": false},
                                              {"eventName": "af_{0}_INT_Watched", "enabled": true, "eventValues": [1, 3]})");
    for (int value : {0, 7}) events.SendAppsFlyerEvent("plain", std::nullopt, value);
    events.SendAppsFlyerEvent("off", std::nullopt, 0);
    events.SendAppsFlyerEvent("missing", std::nullopt, 0);
    // 2 is not among the listed values and is dropped, the first 3 is sent, the second 3 is
    // dropped as a repeat, and 1 is sent. A plain name has neither limit, which is why "plain"
    // goes out for both 0 and 7.
    for (int value : {2, 3, 3, 1}) events.SendAppsFlyerEvent("af_{0}_INT_Watched", std::nullopt, value);

    EXPECT_EQ(SentNames(), (Strings{"plain", "plain", "af_3_INT_Watched", "af_1_INT_Watched"}));
    EXPECT_TRUE(m_sdkLog.Contains("AppsFlyerEventsManager event is turned off and will not be sent: off"));
    EXPECT_TRUE(m_sdkLog.Contains("AppsFlyerEventsManager event is turned off and will not be sent: missing"));
    EXPECT_TRUE(m_sdkLog.Contains("AppsFlyerEventsManager - Sending event: af_3_INT_Watched"));
}

TEST_F(AppsFlyerEventsManagerTest, ACompletedLevelIsSentAsTheIndexBeforeTheProgressServicesCurrentOne) {
    ZRGameCore::Progress::ProgressManager progress;
    ZRCore::Umbrella::InitialiseGameCoreUmbrella(&progress, nullptr);
    Start(R"({"eventName": "af_level_achieved", "enabled": true},
             {"eventName": "af_level{0}_completed", "enabled": true, "eventValues": [1]})");
    // With the current level at 1, the completed one has index 0. The event's af_level value is
    // that index as text, "0", while the templated name counts from one and becomes
    // af_level1_completed, matching the listed value 1.
    progress.OverrideLevel(1);  // already advanced past the level just completed
    ZRGameCore::Events::GameCoreEvents::SendLevelCompletedEvent();

    EXPECT_EQ(SentNames(), (Strings{"af_level_achieved", "af_level1_completed"}));
    EXPECT_EQ(AttributionSdk::Calls("SendEvent").front()["values"], (json{{"af_level", "0"}}));
}

TEST_F(AppsFlyerEventsManagerTest, AdViewsClicksAndWatchedCountsAreSentWithTheirType) {
    Start(R"({"eventName": "af_ad_view", "enabled": true}, {"eventName": "af_ad_click", "enabled": true},
             {"eventName": "af_{0}_RV_Watched", "enabled": true, "eventValues": [2]})");
    ZRAds::Ads::AdsProviderBase::OnInterstitialAdShowSucceededEvent().Invoke();
    ZRAds::Ads::AdsProviderBase::OnRewardedVideoAdClickedEvent().Invoke("rv_location");
    // The watched count is read from this bucket when the shown event arrives, so it has to be
    // stored first. The shown signal carries only a location, and the 2 in af_2_RV_Watched comes
    // from here.
    ZRCore::SaveData::BucketUseStats::SetRewardsWatched(2);
    ZRAds::Ads::AdEvents::SendRewardAdShownEvent("rv_location");

    // Only one af_ad_view appears: it comes from the interstitial signal, while the reward shown
    // signal adds just the watched count event.
    EXPECT_EQ(SentNames(), (Strings{"af_ad_view", "af_ad_click", "af_2_RV_Watched"}));
    const auto sent = AttributionSdk::Calls("SendEvent");
    EXPECT_EQ(sent[0]["values"], (json{{"af_adrev_ad_type", "interstitial"}, {"af_currency", "USD"}}));
    EXPECT_EQ(sent[1]["values"], (json{{"af_adrev_ad_type", "reward"}, {"af_currency", "USD"}}));
    EXPECT_TRUE(m_sdkLog.Contains("CustomEvent - rewards count: 2"));
}

// One row of the threshold table. Totals are in dollars, while the saved thresholds and the listed
// event values are whole cents.
struct ThresholdCase {
    const char* name;
    const char* entries;
    int saved;
    std::vector<float> totals;  // running combined revenue, in dollars, one event each
    Strings sent;
    int savedAfter;
};

// GoogleTest finds this overload by argument type and prints the row's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const ThresholdCase& row, std::ostream* out) { *out << row.name; }

class CombinedRevenueTest : public AppsFlyerEventsManagerTest, public testing::WithParamInterface<ThresholdCase> {};

// Each total is turned into cents and compared with the listed values in their listed order. With
// [100, 50] and 1.2 dollars, 120 cents reaches 100 first, which is fired and saved. 50 is then
// below the saved value and never fires, and 1.5 dollars adds nothing because no listed value lies
// above 100.
TEST_P(CombinedRevenueTest, EachReachedThresholdAboveTheSavedOneFiresAndIsSaved) {
    const ThresholdCase& row = GetParam();
    Start(row.entries);
    // Written after Start but before the first total arrives, so the row begins from its own saved
    // value.
    BucketAttribution::SetLastFiredRevenueThreshold(row.saved);
    for (const float total : row.totals) ZRCore::Events::CoreEvents::SendOnCombinedRevenuePaidEvent(total);
    EXPECT_EQ(SentNames(), row.sent);
    EXPECT_EQ(BucketAttribution::LastFiredRevenueThreshold(), row.savedAfter);
}

// The half cent rows list two neighbouring values so that the rounding shows. 0.125 dollars is
// 12.5 cents and rounds to 12; rounded to 13 it would reach both values and save 13. In the row
// saved at 10, 55 cents reaches 50, but 10 is not above the saved value and 100 is not reached. A
// disabled event sends nothing yet still moves the saved threshold.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombinedRevenueTest,
    testing::Values(
        ThresholdCase{"ALargerFirstValueLeavesTheSmallerOneForGood",
                      R"({"eventName": "af_revenue_over_{0}c", "enabled": true, "eventValues": [100, 50]})",
                      0,
                      {1.2f, 1.5f},
                      {"af_revenue_over_100c"},
                      100},
        ThresholdCase{"ADisabledEventStillSavesItsThreshold",
                      R"({"eventName": "af_revenue_over_{0}c", "enabled": false, "eventValues": [100, 50]})",
                      0,
                      {1.2f},
                      {},
                      100},
        ThresholdCase{"OnlyAboveTheSavedOne",
                      R"({"eventName": "af_revenue_over_{0}c", "enabled": true, "eventValues": [10, 50, 100]})",
                      10,
                      {0.55f},
                      {"af_revenue_over_50c"},
                      50},
        ThresholdCase{"HalfACentGoesToTheEvenCentDown",
                      R"({"eventName": "af_revenue_over_{0}c", "enabled": true, "eventValues": [12, 13]})",
                      0,
                      {0.125f},
                      {"af_revenue_over_12c"},
                      12},
        ThresholdCase{"HalfACentGoesToTheEvenCentUp",
                      R"({"eventName": "af_revenue_over_{0}c", "enabled": true, "eventValues": [14, 15]})",
                      0,
                      {0.145f},
                      {"af_revenue_over_14c"},
                      14},
        ThresholdCase{"NoEntriesSendAndSaveNothing", "", 0, {5.0f}, {}, 0}),
    [](const testing::TestParamInfo<ThresholdCase>& info) { return std::string(info.param.name); });

// Ties go to the even cent: 12.5 becomes 12 and 14.5 becomes 14. 0.145 has no exact binary form,
// but its product with 100 in float precision comes out as 14.5. 0.4 of a cent is no tie and goes
// to 0.
TEST_F(AppsFlyerEventsManagerTest, CentsAreTheFloatProductRoundedHalfToEven) {
    EXPECT_EQ(AppsFlyerEventsManager::ToCents(0.125), 12);
    EXPECT_EQ(AppsFlyerEventsManager::ToCents(0.145), 14);
    EXPECT_EQ(AppsFlyerEventsManager::ToCents(0.004), 0);
}

// The run's revenue is added up in dollars and converted to cents only as a sum. Three impressions
// of 0.004 would each round to 0 on their own, but together they make 0.012 dollars and complete
// the first one cent step.
TEST_F(AppsFlyerEventsManagerTest, EveryWholeStepOfFullScreenAdRevenueInARunSendsItsStepEvent) {
    Start(R"({"eventName": "af_{0}c_ads", "enabled": true, "eventValues": [1]})");
    PayImpression(0.004, ZRAds::Ads::AdFormat::INTERSTITIAL);  // 0 cents
    PayImpression(0.9, ZRAds::Ads::AdFormat::BANNER);          // banners count toward no step
    EXPECT_TRUE(SentNames().empty());
    PayImpression(0.004, ZRAds::Ads::AdFormat::REWARD);
    PayImpression(0.004, ZRAds::Ads::AdFormat::INTERSTITIAL);  // 0.012 dollars: 1 cent
    EXPECT_EQ(SentNames(), (Strings{"af_1c_ads"}));
    // The sum goes from 0.012 to 0.032 dollars, so from 1 to 3 cents, and one impression sends two
    // events. The same name goes out again each time, so step events are not held to the once per
    // run limit of other templated names.
    PayImpression(0.02, ZRAds::Ads::AdFormat::INTERSTITIAL);  // 3 cents: two more steps
    EXPECT_EQ(SentNames(), (Strings{"af_1c_ads", "af_1c_ads", "af_1c_ads"}));
}

TEST_F(AppsFlyerEventsManagerTest, APaidImpressionDrivesTheAdRevenueThresholdAndItsRecordButNotFromTheInHouseMediator) {
    Start(R"({"eventName": "af_ad_revenue_over_{0}c", "enabled": true, "eventValues": [50]})",
          R"(, "sendRevenueData": true)");
    ZRCore::SaveData::BucketUseStats::SetAdRevenue(0.6f);
    // The in-house mediator's impression comes first, with the same amount as the later one. The
    // threshold still being 0 afterwards shows that it was skipped entirely and did not use up the
    // 50 cent event.
    PayImpression(0.6, ZRAds::Ads::AdFormat::BANNER, "TOLMAR");
    EXPECT_TRUE(SentNames().empty());
    EXPECT_TRUE(AttributionSdk::Calls("LogAdRevenue").empty());
    EXPECT_EQ(BucketAttribution::LastAdRevenueOverCentsThreshold(), 0);

    // The stored ad revenue is 0.6 dollars, so 60 cents, which is above the listed 50 and the
    // saved 0. What is saved is the threshold reached, 50, and not the revenue itself.
    PayImpression(0.6, ZRAds::Ads::AdFormat::BANNER);
    EXPECT_EQ(SentNames(), (Strings{"af_ad_revenue_over_50c"}));
    EXPECT_EQ(BucketAttribution::LastAdRevenueOverCentsThreshold(), 50);
    EXPECT_TRUE(m_sdkLog.Contains("CustomEvent - ad revenue 60c, last fired threshold: 0"));
    const auto records = AttributionSdk::Calls("LogAdRevenue");
    // Stops the test unless there is exactly one record, since the following lines index into the
    // list.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["monetizationNetwork"], "network");
    EXPECT_EQ(records[0]["mediationNetwork"], "IronSource");
    EXPECT_EQ(records[0]["currency"], "USD");
    const json& additional = records[0]["additionalParameters"];
    EXPECT_EQ(additional["ad_unit"], "banner");
    EXPECT_EQ(additional["placement"], "placement-7");
    EXPECT_EQ(additional["segment"], "segment-a");
    // This value and device_category are JSON documents stored as strings inside the record, so
    // each has to be parsed a second time before its fields can be read.
    EXPECT_TRUE(json::parse(std::string(additional["customer_user_id"])).contains("vendorID"));
    EXPECT_EQ(json::parse(std::string(additional["device_category"]))["sdk_version"], "9.3.0");
    EXPECT_TRUE(m_sdkLog.Contains("Logging AppsFlyer ad impression: network / IronSource / "));
}

TEST_F(AppsFlyerEventsManagerTest, AnUnknownMediatorIsACustomNetwork) {
    // The mediator's own spelling is mapped to the vendor SDK's enum; a name without a mapping
    // becomes CUSTOM rather than an error.
    EXPECT_EQ(AppsFlyerEventsManager::GetMediationNetwork("APPLOVIN"), vendors::attribution::MediationNetwork::APPLOVIN_MAX);
    EXPECT_EQ(AppsFlyerEventsManager::GetMediationNetwork("Castrel"), vendors::attribution::MediationNetwork::CUSTOM);
}

// Touches come every few seconds, as a player's do.
void PlayFor(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        // Presses at seconds 0, 5, 10 and so on, and holds the finger for one second of engine
        // time so that the frames in between can see it. PlayFor(61) makes 13 touches, with four
        // untouched seconds between them.
        if (second % 5 == 0) engine::Input::PressFinger(0, {10.0f, 10.0f});
        engine::Engine::RunFor(1.0f);
        if (second % 5 == 0) engine::Input::ReleaseFinger(0);
    }
}

TEST_F(AppsFlyerEventsManagerTest, AMinuteOfActivePlayIsSentOnceAndIdlenessOrAPauseRestartsTheCount) {
    AppsFlyerEventsManager& events =
        Start(R"({"eventName": "af_{0}mins_gameplay", "enabled": true, "eventValues": [1, 5]})");
    // One second more than the minute, so that the limit is crossed and not just met. The listed 5
    // minutes are not reached anywhere in this test.
    PlayFor(61);
    EXPECT_EQ(SentNames(), (Strings{"af_1mins_gameplay"}));
    EXPECT_GE(events.GameplayTime(), 60);

    // No touches are made here, and the run lasts half a second beyond the idle limit. The count
    // restarts near the end, so only a small remainder may be left.
    RunFor(static_cast<float>(AppsFlyerEventsManager::DEFAULT_IDLE_THRESHOLD) + 0.5f);
    EXPECT_LT(events.GameplayTime(), 2) << "restarted by the idle period";
    EXPECT_TRUE(m_sdkLog.Contains("Idle observed - Resetting non idle gameplay timer"));
    PlayFor(30);
    events.DoOnApplicationPause(true);
    // The pause clears the 30 seconds played before it at once, without waiting for the resume.
    EXPECT_EQ(events.GameplayTime(), 0);
    events.DoOnApplicationPause(false);
    // Completes a full minute again after the reset. The event stays at one because its name was
    // already sent in this run, not because the timer stopped.
    PlayFor(61);
    EXPECT_EQ(SentNames(), (Strings{"af_1mins_gameplay"})) << "a name goes once per run";
}

}  // namespace
}  // namespace ZRAttribution::Attribution
