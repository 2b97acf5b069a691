/*
 * Runs the impression wrapper over a small stand-alone AdInfo type and a clock that moves only
 * when a test calls Advance. The fixture installs that clock before each test and takes it out
 * afterwards, so durations come out as exact numbers. The tests drive the wrapper through
 * StartLoad, AdLoaded and AdPaid, then read back the duration, revenue, id and JSON. The time
 * itself is shared by the whole process and is not reset between tests, so they may rely on
 * differences only.
 */
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/ads/impressions/CoreCompetitorImpressionData.h"
#include "sdk/ads/impressions/ISImpressionDataWrapper.h"
#include "sdk/base/Time/TimeUtils.h"

namespace {

using ZRCore::Utils::DateTime;
using ZRCore::Utils::TimeUtils;

// The mediation SDK's ad information, as the wrapper reads it.
struct AdInfo {
    // Info() fills this aggregate by position, so a member moved or inserted here shifts the
    // values there.
    std::string auctionId, adUnit, country, ab, segmentName, adNetwork, instanceName, instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;

    // A missing key falls back to its default, so revenue is set after this call even when the
    // text has none: it is then 0.0, not absent. Text that is not JSON makes parse throw.
    static AdInfo FromAllData(std::string_view allData) {
        const nlohmann::json json = nlohmann::json::parse(allData);
        AdInfo info;
        info.auctionId = json.value("auctionId", "");
        info.revenue = json.value("revenue", 0.0);
        return info;
    }
};

struct ImpressionData {
    std::string allData;
};

using Wrapper = ZRAds::Ads::ISImpressionDataWrapper<AdInfo>;

std::atomic<std::int64_t> s_nowMs{1'700'000'000'000};

// A free function has no fixture to read from, which is why the time lives at namespace scope.
DateTime FixedNow() noexcept { return DateTime(std::chrono::milliseconds(s_nowMs.load())); }

class ISImpressionDataWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { TimeUtils::SetClock(&FixedNow); }
    // Without this the fixed time would outlive the test and reach whatever runs next in the
    // process.
    void TearDown() override { TimeUtils::SetClock(nullptr); }
    static void Advance(std::int64_t ms) { s_nowMs += ms; }

    // The quotes in auctionId and the backslash in segmentName are there to be escaped, and the
    // missing lifetimeRevenue has to come out as null.
    static AdInfo Info() {
        return {"auction \"7\"", "interstitial", "GB", "A", "seg\\1", "net", "inst", "id-9", 0.0125, "BID", std::nullopt,
                "cpm"};
    }

    Wrapper m_wrapper;
};

TEST_F(ISImpressionDataWrapperTest, APauseDuringTheLoadIsNotLoadingTime) {
    m_wrapper.StartLoad();
    Advance(1000);
    m_wrapper.OnApplicationPause(true);
    Advance(10000);
    m_wrapper.OnApplicationPause(false);
    Advance(2000);
    m_wrapper.AdLoaded(Info());
    // 1000 ms before the pause and 2000 ms after it count; the 10000 ms between do not, or this
    // would be 13000.
    EXPECT_EQ(m_wrapper.GetLoadDuration(), 3000);
}

TEST_F(ISImpressionDataWrapperTest, ALoadWithinOneMillisecondOrWithoutStartHasNoDuration) {
    Wrapper untimed;
    untimed.AdLoaded(Info());
    EXPECT_EQ(untimed.GetLoadDuration(), std::nullopt);
    // The clock stands still between start and load, so the difference is 0 ms, which is reported
    // as no duration and not as zero.
    m_wrapper.StartLoad();
    m_wrapper.AdLoaded(Info());
    EXPECT_EQ(m_wrapper.GetLoadDuration(), std::nullopt);
}

TEST_F(ISImpressionDataWrapperTest, ANeverLoadedWrapperHasNoTimeNoRevenueAndTheEmptyJson) {
    m_wrapper.StartLoad();
    EXPECT_FALSE(m_wrapper.IsLoaded());
    EXPECT_EQ(m_wrapper.GetLoadDuration(), std::nullopt);
    EXPECT_EQ(m_wrapper.GetRevenue(), std::nullopt);
    EXPECT_EQ(m_wrapper.GetJsonRepresentation(), R"({"Error":"Mediator Json Empty for IronSource"})");
}

TEST_F(ISImpressionDataWrapperTest, TheJsonHasTheMembersInOrderAndItsTextsSurviveAnIndependentReader) {
    m_wrapper.AdLoaded(Info());
    // ordered_json keeps the keys as the text has them. The plain json type sorts them, and the
    // check of the order below would then prove nothing.
    const auto json = nlohmann::ordered_json::parse(m_wrapper.GetJsonRepresentation());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"auctionId", "adUnit", "country", "ab", "segmentName", "adNetwork",
                                              "instanceName", "instanceId", "revenue", "precision", "lifetimeRevenue",
                                              "encryptedCPM"}));
    EXPECT_EQ(json["auctionId"], "auction \"7\"");
    EXPECT_EQ(json["segmentName"], "seg\\1");
    EXPECT_EQ(json["revenue"], 0.0125);
    EXPECT_TRUE(json["lifetimeRevenue"].is_null());
    EXPECT_EQ(m_wrapper.GetJsonRepresentation(),
              R"({"auctionId":"auction \"7\"","adUnit":"interstitial","country":"GB","ab":"A",)"
              R"("segmentName":"seg\\1","adNetwork":"net","instanceName":"inst","instanceId":"id-9",)"
              R"("revenue":0.0125,"precision":"BID","lifetimeRevenue":null,"encryptedCPM":"cpm"})");
}

TEST_F(ISImpressionDataWrapperTest, EachLoadHasANewIdAndAPaymentKeepsIt) {
    m_wrapper.AdLoaded(Info());
    const std::string firstId = m_wrapper.GetAdUniqueID();
    // The revenue of the payment, 0.5, replaces the 0.0125 of the load, while the id stays so that
    // both belong to one impression.
    m_wrapper.AdPaid(ImpressionData{R"({"auctionId":"paid","revenue":0.5})"});
    EXPECT_EQ(m_wrapper.GetAdUniqueID(), firstId);
    EXPECT_EQ(m_wrapper.GetRevenue(), 0.5);
    m_wrapper.AdLoaded(Info());
    EXPECT_NE(m_wrapper.GetAdUniqueID(), firstId);
    EXPECT_EQ(m_wrapper.GetAdUniqueID().size(), 36u);
}

TEST_F(ISImpressionDataWrapperTest, WithoutCompetitorDataTheAdAloneIsTheAuction) {
    m_wrapper.AdLoaded(Info());
    const ZRAds::Ads::CoreCompetitorImpressionData data = m_wrapper.GetCompetitorImpressionData();
    EXPECT_EQ(data.CompetitorBestBid, std::nullopt);
    EXPECT_EQ(data.CompetitorName, std::nullopt);
    // The ad's own JSON is nested as an object under the mediator's name, not as a quoted string,
    // so its members can be read directly.
    const auto json = nlohmann::json::parse(data.AllCompetitorsAuctionResultJson.value());
    EXPECT_EQ(json["IronSource"]["auctionId"], "auction \"7\"");
    EXPECT_EQ(m_wrapper.ReturnAllCompetitorsAuctionResultJson(), *data.AllCompetitorsAuctionResultJson);
}

TEST_F(ISImpressionDataWrapperTest, AnAuctionJsonBeyondTheLimitBecomesTheSizeError) {
    const auto withJsonOf = [](std::size_t length) {
        // The text around the filler takes 8 characters, so a length of 4000 needs 3992 of them. A
        // length below 8 would wrap round, as the type is unsigned.
        const std::string json = R"({"a":")" + std::string(length - 8, 'x') + R"("})";
        EXPECT_EQ(json.size(), length);
        Wrapper wrapper;
        wrapper.SetCompetitorImpressionData({std::nullopt, "B", json});
        return wrapper.ReturnAllCompetitorsAuctionResultJson();
    };
    // The limit is inclusive: 4000 characters pass unchanged, and one more replaces the whole JSON
    // with an error that tells the size.
    EXPECT_EQ(withJsonOf(4000).size(), 4000u);
    EXPECT_EQ(withJsonOf(4001), R"({"Error":"Json Size Too Big, Size: 4001 For IronSource "})");
}

}  // namespace
