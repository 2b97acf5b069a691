/*
 * Runs the auction that picks one provider out of a waterfall. Providers are added in order, some
 * with a loaded ad and its revenue, and GetCurrentProviderInUse then compares them. That call is
 * more than a getter: it also hands the winner the data of its competitors, which the recording
 * providers keep for the tests to read. The last test lowers the size limit for the auction JSON
 * through the published settings.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/ads/providers/AdsProviderBannersWaterfall.h"
#include "sdk/ads/providers/AdsProviderInterstitialWaterfall.h"
#include "sdk/ads/providers/AdsProviderRewardedWaterfall.h"
#include "tests/sdk/ads/RecordingAdsProvider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedCoreSettings.h"

namespace {

using ZRAds::Ads::AdsProviderBase;
using zrtest::ProviderA;
using zrtest::ProviderB;

class AdsProviderWaterfallTest : public ::testing::Test {
protected:
    ZRAds::Ads::AdsProviderInterstitialWaterfall m_waterfall;
    ProviderA m_a;
    ProviderB m_b;
};

TEST_F(AdsProviderWaterfallTest, AnEmptyWaterfallChoosesNothing) {
    EXPECT_EQ(m_waterfall.GetCurrentProviderInUse(), nullptr);
}

TEST_F(AdsProviderWaterfallTest, AProviderIsListedOnceByName) {
    ProviderA otherA;
    m_waterfall.AddProviderToTheWaterfall(&m_a);
    m_waterfall.AddProviderToTheWaterfall(nullptr);
    // This is another object with the name of the first, so it is left out, as the null before it
    // is. The others keep the order in which they were added.
    m_waterfall.AddProviderToTheWaterfall(&otherA);
    m_waterfall.AddProviderToTheWaterfall(&m_b);
    EXPECT_EQ(m_waterfall.GetListOfProviders(), (std::vector<AdsProviderBase*>{&m_a, &m_b}));
}

// A single provider is taken without a look at its ad. With two providers and no ad, the auction
// below chooses none.
TEST_F(AdsProviderWaterfallTest, ALoneProviderWithoutAnAdIsStillChosenWithEmptyCompetitorData) {
    m_waterfall.AddProviderToTheWaterfall(&m_a);
    EXPECT_EQ(m_waterfall.GetCurrentProviderInUse(), &m_a);
    ASSERT_TRUE(m_a.LastCompetitorData());
    EXPECT_EQ(m_a.LastCompetitorFormat(), "Interstitial");
    EXPECT_EQ(m_a.LastCompetitorData()->CompetitorBestBid, std::nullopt);
    EXPECT_EQ(m_a.LastCompetitorData()->CompetitorName, "");
    EXPECT_EQ(m_a.LastCompetitorData()->AllCompetitorsAuctionResultJson, std::nullopt);
}

// One auction between A, added first, and B. A missing revenue means that Load is not called for
// that provider.
struct AuctionCase {
    const char* name;
    std::optional<double> revenueA;  // none: no loaded ad
    std::optional<double> revenueB;
    const char* winner;              // "" for none
    std::optional<double> competitorBid;
    const char* competitorName;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the case instead of
// the raw bytes of the struct.
void PrintTo(const AuctionCase& auction, std::ostream* out) { *out << auction.name; }

class AdsProviderAuctionTest : public AdsProviderWaterfallTest, public testing::WithParamInterface<AuctionCase> {};

TEST_P(AdsProviderAuctionTest, TheRichestReadyProviderWinsAgainstTheBestOther) {
    const AuctionCase& auction = GetParam();
    if (auction.revenueA) m_a.Load(auction.revenueA, R"({"n":"A"})");
    if (auction.revenueB) m_b.Load(auction.revenueB, R"({"n":"B"})");
    m_waterfall.AddProviderToTheWaterfall(&m_a);
    m_waterfall.AddProviderToTheWaterfall(&m_b);

    AdsProviderBase* chosen = m_waterfall.GetCurrentProviderInUse();
    EXPECT_EQ(chosen ? chosen->GetProviderName() : "", auction.winner);
    if (!chosen) {
        EXPECT_FALSE(m_a.LastCompetitorData() || m_b.LastCompetitorData()) << "nothing is handed out";
        return;
    }
    // The cast holds because the fixture adds only recording providers; the waterfall itself hands
    // out the base type.
    const auto& data = static_cast<zrtest::RecordingAdsProvider*>(chosen)->LastCompetitorData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->CompetitorBestBid, auction.competitorBid);
    EXPECT_EQ(data->CompetitorName, auction.competitorName);
}

// A later provider wins only with strictly more: at 0.5 against 0.5 A stays and B's 0.5 becomes
// the competing bid, while 0.7 takes the win from A. A provider without an ad is no competitor, so
// B alone with 0.2 has no bid against it. The names become part of the test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsProviderAuctionTest,
    testing::Values(AuctionCase{"TieKeepsTheEarlier", 0.5, 0.5, "A", 0.5, "B"},
                    AuctionCase{"StrictlyGreaterLaterWins", 0.5, 0.7, "B", 0.5, "A"},
                    AuctionCase{"OnlyTheSecondReady", std::nullopt, 0.2, "B", std::nullopt, ""},
                    AuctionCase{"NoneReady", std::nullopt, std::nullopt, "", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsProviderWaterfallTest, AnAdWithoutRevenueDoesNotMakeItsProviderReady) {
    // A has an ad and comes first, but without a revenue it cannot be compared, so even 0.1 beats
    // it.
    m_a.Load(std::nullopt, R"({"n":"A"})");
    m_b.Load(0.1);
    m_waterfall.AddProviderToTheWaterfall(&m_a);
    m_waterfall.AddProviderToTheWaterfall(&m_b);
    EXPECT_EQ(m_waterfall.GetCurrentProviderInUse(), &m_b);
}

TEST_F(AdsProviderWaterfallTest, TheAuctionJsonNestsEveryLoadedAdAndKeepsItsTexts) {
    m_a.Load(0.5, R"({"auctionId":"a \"q\" \\ b","revenue":0.5})");
    m_waterfall.AddProviderToTheWaterfall(&m_a);
    m_waterfall.AddProviderToTheWaterfall(&m_b);  // no record: a numbered name, no entry
    ASSERT_EQ(m_waterfall.GetCurrentProviderInUse(), &m_a);

    // The payload has to be nested as JSON and not pasted into a string, or its escaped quotes and
    // backslash would not survive this parse.
    const auto json = nlohmann::json::parse(m_a.LastCompetitorData()->AllCompetitorsAuctionResultJson.value());
    EXPECT_EQ(json.size(), 1u);
    EXPECT_EQ(json["A"]["auctionId"], "a \"q\" \\ b");
}

// The limit comes from the settings, so this test needs the engine fixture and settings of its
// own.
class AdsProviderWaterfallLimitTest : public zrtest::EngineTest {};

TEST_F(AdsProviderWaterfallLimitTest, TheRunningSizeBeyondTheLimitGivesTheErrorEntry) {
    zrtest::PublishedCoreSettings settings;
    ZRGameSettings::Ads ads = settings.Settings().Ads();
    ads.SetMediatorJsonMaxCount(10);
    settings.Settings().SetAds(ads);

    ZRAds::Ads::AdsProviderRewardedWaterfall waterfall;
    ProviderA a;
    ProviderB b;
    a.Load(0.5, R"({"x":12})");  // 8 characters
    b.Load(0.1, "[1,2]");        // 5 characters
    waterfall.AddProviderToTheWaterfall(&a);
    waterfall.AddProviderToTheWaterfall(&b);
    ASSERT_EQ(waterfall.GetCurrentProviderInUse(), &a);

    const auto json = nlohmann::json::parse(a.LastCompetitorData()->AllCompetitorsAuctionResultJson.value());
    EXPECT_EQ(json["A"]["x"], 12);
    // The limit applies to the running sum, not to each ad. A's 8 characters fit within 10; B's 5
    // would fit alone but bring the sum to 13, so an error entry takes the place of its JSON. A's
    // entry stays as it was.
    EXPECT_EQ(json["B2"]["Error"], "Json Size Too Big, Size: 13 For B");
    EXPECT_EQ(json.size(), 2u);
}

}  // namespace
