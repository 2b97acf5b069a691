// The social-SDK starter: activation at start and on resume, the app events behind their settings
// records, and the ad-revenue milestones.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vendors/social/SocialSdk.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/services/Facebook/FacebookEvents.h"
#include "sdk/services/Facebook/FacebookManager.h"
#include "tests/sdk/services/ServicesFixture.h"

namespace ZRCore::Facebook {
namespace {

using vendors::social::AppEvent;
using vendors::social::SocialSdk;

// Leaves the manager unbuilt until a test has published its settings, because building it starts
// the SDK. Every app event that the manager registers is noted by name in m_registered.
class FacebookManagerTest : public zrtest::ServicesFixture {
protected:
    // The social SDK has initialised by the end of the next frame.
    void StartWithMilestones(const std::string& record) {
        // The record is pasted into the JSON array as it stands, so one string may hold several
        // records separated by commas.
        SetCoreSettings(R"({"facebookSettings": {"customEventsAdapter": [)" + record + "]}}");
        Publish();
        m_manager.emplace();
        RunFrames(2);
        ASSERT_NE(m_manager->EventsManager(), nullptr);
    }
    static void PayImpression(float totalAdRevenue, const char* mediator = "MAX") {
        // The milestones follow this stored running total, so it has to be set before the event
        // goes out. The 0.01 inside the event is the same for every impression and decides nothing
        // here.
        SaveData::BucketUseStats::SetAdRevenue(totalAdRevenue);
        ZRAds::Ads::AdEvents::SendMediatorRevenuePaidEvent(
            {"unit", std::nullopt, "INTER", "", 0.01, "", mediator, "network", "", ""});
    }

    std::optional<FacebookManager> m_manager;
    std::vector<std::string> m_registered;
    // Declared after m_registered, so it is destroyed first and its handler cannot write to a
    // vector that is gone.
    Subscription m_registeredEvent = FacebookEvents::FacebookRegisteredEvent().Subscribe(
        [this](const std::string& name, const vendors::social::Parameters&) { m_registered.push_back(name); });
};

TEST_F(FacebookManagerTest, AStartedSdkIsActivatedAtStartAndOnEveryResume) {
    Publish();
    m_manager.emplace();
    // Building the manager only begins the initialisation; activation waits for the SDK's answer
    // in a later frame.
    EXPECT_EQ(SocialSdk::ActivationCount(), 0);
    RunFrames(2);
    EXPECT_EQ(SocialSdk::ActivationCount(), 1);
    EXPECT_TRUE(m_sdkLog.Contains("CORE MESSAGE :: Facebook Initialized"));
    EXPECT_TRUE(m_sdkLog.Contains("Facebook :: FacebookEventsManager initialised"));

    m_manager->DoOnApplicationPause(true);
    m_manager->DoOnApplicationPause(false);
    // Pausing and resuming together add one activation to the one made at start.
    EXPECT_EQ(SocialSdk::ActivationCount(), 2);
}

TEST_F(FacebookManagerTest, ASdkThatFailsToStartGetsNoActivationAndNoEvents) {
    // Has to be set before the manager is built, since that starts the SDK.
    SocialSdk::SetInitSucceeds(false);
    Publish();
    m_manager.emplace();
    RunFrames(2);
    // A resume must not activate an SDK that failed to start either.
    m_manager->DoOnApplicationPause(false);
    EXPECT_EQ(SocialSdk::ActivationCount(), 0);
    EXPECT_EQ(m_manager->EventsManager(), nullptr);
}

TEST_F(FacebookManagerTest, EventsWithoutARecordAreSentAndPatternsOnlyAtTheirThresholds) {
    // One pattern record with the single threshold 10, and one record that is switched off.
    // "level_up" has no record at all and is sent as it is.
    StartWithMilestones(R"({"eventName": "ad_revenue_{0}c", "enabled": true, "eventValues": [10]},
                           {"eventName": "tutorial_done", "enabled": false})");
    FacebookEventsManager& events = *m_manager->EventsManager();

    events.SendFacebookEvent("level_up", 3, vendors::social::Parameters{{"level", std::int64_t{4}}});
    events.SendFacebookEvent("tutorial_done");
    // 11 is not among the event values and the next call has no value, so neither is sent. The
    // value 10 matches, and it replaces {0} in the name to give "ad_revenue_10c".
    events.SendFacebookEvent("ad_revenue_{0}c", 11);
    events.SendFacebookEvent("ad_revenue_{0}c");
    events.SendFacebookEvent("ad_revenue_{0}c", 10);
    events.SendFacebookEvent("ad_revenue_{0}c", 10);  // sent once per run

    EXPECT_EQ(SocialSdk::AppEvents(),
              (std::vector<AppEvent>{{"level_up", 3.0f, {{"level", std::int64_t{4}}}}, {"ad_revenue_10c", 10.0f, {}}}));
    // The registered event is raised only for what was really sent, not for the disabled or
    // unmatched calls.
    EXPECT_EQ(m_registered, (std::vector<std::string>{"level_up", "ad_revenue_10c"}));
    EXPECT_TRUE(
        m_sdkLog.Contains("Facebook :: FacebookEventsManager event is turned off and will not be sent: tutorial_done"));
    EXPECT_TRUE(m_sdkLog.Contains("Facebook :: FacebookEventsManager  - Sending event: level_up"));
}

// One paid impression: the settings record and the last threshold stored before it, then the
// events sent and the threshold stored after it. The revenue is in whole currency units while the
// thresholds are in cents, so 0.55f stands for 55.
struct MilestoneCase {
    const char* name;
    const char* record;
    int storedLast;
    float totalAdRevenue;
    const char* mediator;
    std::vector<std::string> sent;
    int storedAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const MilestoneCase& row, std::ostream* out) { *out << row.name; }

class MilestoneTest : public FacebookManagerTest, public testing::WithParamInterface<MilestoneCase> {};

TEST_P(MilestoneTest, APaidImpressionSendsEachReachedThresholdAboveTheLastOne) {
    const MilestoneCase& row = GetParam();
    StartWithMilestones(row.record);
    SaveData::BucketCore::SetLastFiredAdRevenueEventThreshold(row.storedLast);

    PayImpression(row.totalAdRevenue, row.mediator);

    std::vector<std::string> sent;
    // Only names are compared; they already carry the threshold in place of {0}.
    for (const AppEvent& event : SocialSdk::AppEvents()) sent.push_back(event.name);
    EXPECT_EQ(sent, row.sent);
    EXPECT_EQ(SaveData::BucketCore::LastFiredAdRevenueEventThreshold(), row.storedAfter);
}

constexpr const char* THRESHOLDS = R"({"eventName": "ad_revenue_{0}c", "enabled": true, "eventValues": [10, 50, 100]})";

// In the first row 55 cents passes 50 but not 100, and 10 is already stored, so only the 50 event
// goes out. 0.125f is exact in binary, so 12.5 cents is a true tie and rounds to the even 12,
// leaving 13 unreached. With the values listed as 50, 10, sending 50 raises the last threshold to
// 50, and 10 is then no longer above it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MilestoneTest,
    testing::Values(MilestoneCase{"AboveTheStoredOne", THRESHOLDS, 10, 0.55f, "MAX", {"ad_revenue_50c"}, 50},
                    MilestoneCase{"AllReachedInOrder",
                                  THRESHOLDS,
                                  0,
                                  1.2f,
                                  "MAX",
                                  {"ad_revenue_10c", "ad_revenue_50c", "ad_revenue_100c"},
                                  100},
                    MilestoneCase{"HalfACentRoundsToEven",
                                  R"({"eventName": "ad_revenue_{0}c", "enabled": true, "eventValues": [12, 13]})",
                                  0,
                                  0.125f,
                                  "MAX",
                                  {"ad_revenue_12c"},
                                  12},
                    MilestoneCase{"InHouseMediatorIgnored", THRESHOLDS, 0, 1.2f, "TOLMAR", {}, 0},
                    MilestoneCase{"SmallerAfterALargerIsSkipped",
                                  R"({"eventName": "ad_revenue_{0}c", "enabled": true, "eventValues": [50, 10]})",
                                  0,
                                  0.6f,
                                  "MAX",
                                  {"ad_revenue_50c"},
                                  50},
                    MilestoneCase{"NoRecordNoMilestones",
                                  R"({"eventName": "other", "enabled": true, "eventValues": [10]})",
                                  0,
                                  1.0f,
                                  "MAX",
                                  {},
                                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// Starting from a stored 10, 55 cents sends the 50 event, 70 cents reaches nothing new and 120
// cents sends the 100 event. That makes two events and two log lines for three impressions.
TEST_F(FacebookManagerTest, AMilestoneIsNeverSentTwiceAsTheRevenueGrows) {
    StartWithMilestones(THRESHOLDS);
    SaveData::BucketCore::SetLastFiredAdRevenueEventThreshold(10);

    PayImpression(0.55f);
    PayImpression(0.7f);
    PayImpression(1.2f);

    EXPECT_EQ(m_registered, (std::vector<std::string>{"ad_revenue_50c", "ad_revenue_100c"}));
    EXPECT_EQ(m_sdkLog.Count("Facebook :: Fired Revenue event for threshold "), 2);
    EXPECT_TRUE(m_sdkLog.Contains("Facebook ::  totalAdRevenue: 0.55"));
}

// 60 cents reaches both 10 and 50. Neither is sent and each is logged under the unfilled pattern
// name, yet the stored threshold ends at 50, so switching the record on later would not send these
// two.
TEST_F(FacebookManagerTest, ADisabledMilestoneLogsEachThresholdAsTurnedOffAndStillMovesOn) {
    StartWithMilestones(R"({"eventName": "ad_revenue_{0}c", "enabled": false, "eventValues": [10, 50]})");
    PayImpression(0.6f);
    EXPECT_EQ(m_sdkLog.Count("Facebook :: FacebookEventsManager event is turned off and will not be sent: "
                             "ad_revenue_{0}c"),
              2);
    EXPECT_TRUE(SocialSdk::AppEvents().empty());
    EXPECT_EQ(SaveData::BucketCore::LastFiredAdRevenueEventThreshold(), 50);
}

}  // namespace
}  // namespace ZRCore::Facebook
