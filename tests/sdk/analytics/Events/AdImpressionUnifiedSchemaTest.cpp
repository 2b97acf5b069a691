/*
 * Builds events through one helper with fixed arguments and reads back the raw dictionary they
 * would send. The parameterised test varies the load time to check its limits, and the plain test
 * checks which keys are left out.
 */
#include "sdk/analytics/Events/AdImpressionUnifiedSchema.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using ZRAnalytics::Analytics::AdImpressionUnifiedSchema;

// Leaves the competitor bid, two texts and the last argument empty by default, so one event shows
// how absent values are treated.
[[nodiscard]] AdImpressionUnifiedSchema Impression(std::optional<std::int64_t> loadTime,
                                                   std::optional<double> competitorBid = std::nullopt) {
    return AdImpressionUnifiedSchema("paid", "IronSource", "interstitial", "inst", "interstitial", "loc", 0.0125,
                                     competitorBid, "", "{}", "net", "id-9", "unique", "", loadTime, "A", "seg",
                                     std::nullopt);
}

struct LoadTimeCase {
    std::optional<std::int64_t> loadTime;
    // No value here means the key must be missing, which differs from a key sent as -1.
    std::optional<std::int64_t> sent;
};

class AdImpressionLoadTimeTest : public testing::TestWithParam<LoadTimeCase> {};

TEST_P(AdImpressionLoadTimeTest, ALoadTimeBeyondTheIntRangeIsSentAsMinusOne) {
    const AdImpressionUnifiedSchema event = Impression(GetParam().loadTime);
    const auto* sent = event.GetRawDataDictionary().Find("app_ad_load_time");
    if (!GetParam().sent) {
        EXPECT_EQ(sent, nullptr);
        return;
    }
    ASSERT_NE(sent, nullptr);
    // Pins the kind as well as the number: the value must be held as 64 bits even when it would
    // fit in 32.
    ASSERT_NE(sent->As<std::int64_t>(), nullptr);
    EXPECT_EQ(*sent->As<std::int64_t>(), *GetParam().sent);
}

// 2147483647 is the largest 32-bit signed value and passes unchanged, while one more becomes -1.
// Zero is a real load time and is sent.
INSTANTIATE_TEST_SUITE_P(Bounds, AdImpressionLoadTimeTest,
                         testing::Values(LoadTimeCase{2147483647, 2147483647}, LoadTimeCase{2147483648, -1},
                                         LoadTimeCase{INT64_MAX, -1}, LoadTimeCase{0, 0},
                                         LoadTimeCase{std::nullopt, std::nullopt}));

TEST(AdImpressionUnifiedSchemaTest, EmptyTextsAndAbsentNumbersAreNotSent) {
    const AdImpressionUnifiedSchema event = Impression(3000);
    const auto& sent = event.GetRawDataDictionary();
    EXPECT_EQ(event.EventName(), "ad_impression_unified");
    EXPECT_FALSE(sent.Contains("app_creative_id"));
    EXPECT_FALSE(sent.Contains("app_ad_competitor_best_mediator_name"));
    EXPECT_FALSE(sent.Contains("app_ad_competitor_best_bid"));
    EXPECT_FALSE(sent.Contains("app_ad_lifetime_revenue"));
    EXPECT_TRUE(sent.Contains("app_ad_publisher_revenue"));
    // "{}" is a text of two characters, not an empty one, so its key stays.
    EXPECT_TRUE(sent.Contains("app_ad_competitors_auction_result_json"));
    EXPECT_EQ(*sent.Find("game_stage_context")->As<std::string>(), "between");
}

}  // namespace
