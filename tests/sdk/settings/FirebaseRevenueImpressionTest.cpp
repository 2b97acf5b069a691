// The vendor analytics' ad events: one "ad_impression" per paid impression, and "ads_watched_" at
// every fifth ad, counted on from what earlier runs stored.

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/remoteconfig/EventAnalytics.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "sdk/core/SaveData/BucketEnvelope.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/FirebaseRevenueImpression.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRFirebase {
namespace {

using vendors::remoteconfig::EventAnalytics;
using vendors::remoteconfig::LoggedEvent;
using vendors::remoteconfig::Parameter;
using ZRAds::Ads::AdEvents;
using ZRCore::SaveData::BucketAds;

// Starting the run is a separate step, not part of SetUp, so that a test can first store what
// earlier runs left behind.
class FirebaseRevenueImpressionTest : public zrtest::SaveDataFixture {
protected:
    // Starts the run on what the preferences file holds.
    void StartRun() {
        // Preferences have to be filled before this point for their count to be carried on. The
        // umbrella gets only the save data, and the impression object is started last, on top of
        // both.
        m_saveData.Initialise(nullptr, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        m_impression.InitFirebaseRevenueImpression();
    }

    [[nodiscard]] static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const LoggedEvent& event : EventAnalytics::Events()) names.push_back(event.name);
        return names;
    }

    // Declared before the impression object and so destroyed after it.
    ZRCore::SaveData::SaveDataManager m_saveData;
    FirebaseRevenueImpression m_impression;
};

// The stored 3 makes the first ad here the 4th, which is silent. The loop then brings the count
// from 5 to 10: 5 and 10 send an event, 6 to 9 do not. A count that restarted at zero would send
// "ads_watched_5" alone, after seven ads.
TEST_F(FirebaseRevenueImpressionTest, EveryFifthAdAcrossRunsSendsItsCount) {
    // Earlier runs watched three ads.
    engine::PlayerPrefs::SetString(std::string(BucketAds::BUCKET_KEY), R"({"custom_firebase_ad":3})");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    StartRun();

    AdEvents::AdShown().Invoke("level_end");  // the 4th
    EXPECT_TRUE(EventNames().empty());
    for (int ad = 5; ad <= 10; ++ad) AdEvents::AdShown().Invoke("level_end");

    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ads_watched_5", "ads_watched_10"}));
    // The count travels in the event's name, so there is nothing to put in parameters.
    EXPECT_TRUE(EventAnalytics::Events().front().parameters.empty());
    EXPECT_EQ(BucketAds::CustomFirebaseAdCount(), 10);
    EXPECT_TRUE(Logged("FIREBASE MESSAGE :: Logging event: ads_watched_5"));
    m_saveData.Save();
    using ZRCore::SaveData::BucketEnvelope;
    const std::string stored = engine::PlayerPrefs::GetString(std::string(BucketAds::BUCKET_KEY));
    // The text is unpacked before it is compared, because the bucket is stored through an
    // envelope. The plain JSON put in at the top shows that loading accepts unwrapped text too.
    EXPECT_EQ(BucketEnvelope::TableText(BucketEnvelope::BuildDecompressedData(stored)), R"({"custom_firebase_ad":10})");
}

// The revenue is what the mediator reports, the value is what the event must carry, and the last
// field is the whole expected log line.
struct ImpressionCase {
    const char* name;
    std::optional<double> revenue;
    double value;
    const char* logged;
};

void PrintTo(const ImpressionCase& impression, std::ostream* out) { *out << impression.name; }

// Adds the parameter through WithParamInterface because the base is already a test fixture;
// TestWithParam would bring in a second Test base.
class FirebaseImpressionEventTest : public FirebaseRevenueImpressionTest,
                                    public testing::WithParamInterface<ImpressionCase> {};

TEST_P(FirebaseImpressionEventTest, APaidImpressionSendsItsSixParametersInOrder) {
    StartRun();
    // Four of these texts come back in the event: "unit-7" as the unit name, "INTER" as the
    // format, "TOLMAR" as the platform and "network-a" as the source. "USD" is not among them, so
    // the currency is supplied by the code under test.
    AdEvents::SendMediatorRevenuePaidEvent(
        {"unit-7", std::nullopt, "INTER", "", GetParam().revenue, "", "TOLMAR", "network-a", "", ""});

    const std::vector<LoggedEvent> events = EventAnalytics::Events();
    ASSERT_EQ(events.size(), 1u);
    // Compares name, parameters and their order in one go. The value is a double while the others
    // are strings, so a revenue sent as text would fail.
    EXPECT_EQ(
        events.front(),
        (LoggedEvent{"ad_impression",
                     {Parameter{"ad_platform", std::string("TOLMAR")}, Parameter{"ad_source", std::string("network-a")},
                      Parameter{"ad_unit_name", std::string("unit-7")}, Parameter{"ad_format", std::string("INTER")},
                      Parameter{"value", GetParam().value}, Parameter{"currency", std::string("USD")}}}));
    // Matches the whole line, not a part of it: the line for an absent revenue ends after the
    // colon and space, and would be found inside the paid one as well.
    EXPECT_EQ(std::ranges::count(m_sdkLog.Lines(), std::string(GetParam().logged)), 1);
}

// An absent revenue is sent as 0.0 but logged as empty text, so the log still tells it from a real
// zero.
INSTANTIATE_TEST_SUITE_P(Revenue, FirebaseImpressionEventTest,
                         testing::Values(ImpressionCase{"Paid", 0.0125, 0.0125,
                                                        "FIREBASE MESSAGE :: Logging Firebase ad impression: 0.0125"},
                                         ImpressionCase{"Absent", std::nullopt, 0.0,
                                                        "FIREBASE MESSAGE :: Logging Firebase ad impression: "}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZRFirebase
