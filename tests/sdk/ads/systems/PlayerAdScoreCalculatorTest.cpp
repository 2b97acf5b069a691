/*
 * Checks the arithmetic of the player ad score against numbers worked out by hand. The score adds
 * up metrics, each scaled by its share of the total weight: play ratios set ad time against a
 * recent stretch of the session, and LARV sets a loaded ad against the average past interstitial.
 * The fixture tests work through shared state, with Advance moving the clock, m_stats recording
 * ads and pauses and BucketAds holding the impression totals. The clipping of events to a window
 * is tested alone on a literal timeline.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/systems/PlayerAdScoreCalculator.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace {

using ZRAds::Ads::PlayerAdScoreCalculator;
using ZRCore::SaveData::BucketAds;
using ZRCore::Stats::TimeEvent;
using ZRCore::Stats::TimeEventType;

constexpr std::int64_t MINUTE = 60'000;

// weight is divided by the sum of all weights when the score is formed, while relativeWeight
// scales the LARV ratio itself. timeInterval is the length of the window in milliseconds.
[[nodiscard]] ZRGameSettings::AdsScoreCoeficient Coefficient(const char* metric, float weight, float relativeWeight,
                                                             std::int64_t timeInterval) {
    ZRGameSettings::AdsScoreCoeficient coefficient;
    coefficient.SetMetric(metric);
    coefficient.SetWeight(weight);
    coefficient.SetRelativeWeight(relativeWeight);
    coefficient.SetTimeInterval(timeInterval);
    return coefficient;
}

[[nodiscard]] ZRGameSettings::AdsPlayerAdScore Score(std::vector<ZRGameSettings::AdsScoreCoeficient> coefficients) {
    ZRGameSettings::AdsPlayerAdScore score;
    score.SetMaxAdTimeCompensationMs(90'000);
    score.SetCoefficients(std::move(coefficients));
    return score;
}

class PlayerAdScoreCalculatorTest : public zrtest::PlayerServicesFixture {};

// A 5-minute session without ads or pauses, a 10-minute window and 1.5 minutes of compensation:
// APR = 1 - 1.5 / 6.5, half of it rounded to 2 decimals; LARV without impressions is 1.
TEST_F(PlayerAdScoreCalculatorTest, TheWorkedExampleScoresAprAt038AndLarvAtHalf) {
    Advance(5 * MINUTE);
    ASSERT_EQ(m_stats.GetTotalSessionDuration(), 5 * MINUTE);
    // The name is in lower case here and in upper case in the next test; the 0.38 below shows that
    // it is still recognised.
    const auto apr = Coefficient("apr", 1.0f, 0.0f, 10 * MINUTE);
    const auto settings = Score({apr, Coefficient("LARV", 1.0f, 1.0f, 0)});

    // The session is shorter than the window, so its 5 minutes count instead of 10: 5 + 1.5 gives
    // the 6.5 and the ratio is about 0.769.
    EXPECT_NEAR(PlayerAdScoreCalculator::CalculateAdPlayRatio(10 * MINUTE, 90'000), 1.0 - 1.5 / 6.5, 1e-12);
    // 2.0 is the sum of both weights, so APR gets half: about 0.3846, rounded to 0.38. LARV adds 1
    // * 1 / 2, which makes 0.88 in the next check.
    EXPECT_DOUBLE_EQ(PlayerAdScoreCalculator::CalculateMetricAdScore(apr, 2.0, settings, 0.0), 0.38);
    EXPECT_DOUBLE_EQ(PlayerAdScoreCalculator::CalculatePlayerAdScore(settings, 0.0), 0.88);
}

TEST_F(PlayerAdScoreCalculatorTest, AllWeightsZeroIsNotANumberAndNoCoefficientsIsZero) {
    Advance(5 * MINUTE);
    // Zero divided by the zero total weight gives NaN, which equals nothing, not even itself,
    // hence isnan and not a comparison.
    EXPECT_TRUE(std::isnan(PlayerAdScoreCalculator::CalculatePlayerAdScore(
        Score({Coefficient("APR", 0.0f, 0.0f, MINUTE), Coefficient("LARV", 0.0f, 1.0f, 0)}), 0.0)));
    EXPECT_EQ(PlayerAdScoreCalculator::CalculatePlayerAdScore(Score({}), 0.0), 0.0);
}

// Pauses lengthen the window over which ads are counted; an empty session gives 0, not a division
// by zero.
TEST_F(PlayerAdScoreCalculatorTest, AdPlayRatiosCountAdsOverTheWindowLengthenedByPauses) {
    EXPECT_EQ(PlayerAdScoreCalculator::CalculateAdPlayRatio(MINUTE, 0), 0.0);
    EXPECT_EQ(PlayerAdScoreCalculator::CalculateRewardAdPlayRatio(MINUTE), 0.0);

    // In seconds from here: video from 0 to 20, play until 30, pause until 60, play until 100,
    // when the ratios are taken.
    m_stats.HandleAdStartedEvent("provider");  // 20 s of rewarded video
    Advance(20'000);
    m_stats.HandleAdCompletedEvent(TimeEventType::REWARD);
    Advance(10'000);
    m_stats.DoOnApplicationPause(true);  // then 30 s away
    Advance(30'000);
    m_stats.DoOnApplicationPause(false);
    Advance(40'000);
    ASSERT_EQ(m_stats.GetEventsTimeline().size(), 2u);

    // A 50 s window holds 10 s of pause, so it reaches 60 s back: 0 s of the video. A 80 s window
    // reaches 110 s back and holds all 20 s.
    const std::int64_t session = m_stats.GetTotalSessionDuration();
    // The window opens at second 50 and the pause lasts until 60, so the start moves back to 40,
    // well after the video's end at 20.
    EXPECT_DOUBLE_EQ(PlayerAdScoreCalculator::CalculateRewardAdPlayRatio(50'000), 1.0);
    // The pause lengthens the search for ads but not the divisor, which stays at 80 s or the
    // session if that is shorter.
    EXPECT_DOUBLE_EQ(PlayerAdScoreCalculator::CalculateRewardAdPlayRatio(80'000),
                     1.0 - 20'000.0 / static_cast<double>(std::min<std::int64_t>(80'000, session)));
}

TEST(PlayerAdScoreCalculatorWindowTest, EventTimeIsClippedToTheWindowAndStopsAtTheFirstOlderEvent) {
    // Ordered from oldest to newest, as stopping at the first older event relies on it: an event
    // out of order could hide others behind it.
    const std::vector<TimeEvent> timeline{{0, 100, TimeEventType::INTERSTITIAL},
                                          {200, 300, TimeEventType::PAUSE},
                                          {400, 600, TimeEventType::INTERSTITIAL},
                                          {700, 900, TimeEventType::INTERSTITIAL}};
    struct Case {
        std::int64_t start, end;
        TimeEventType type;
        std::int64_t expected;
    };
    // The first row adds 100 + 200 + 200. The second cuts 400..600 and 700..900 to 100 each.
    // 650..680 lies in a gap, and 950 is after all events. In the last row the events that begin
    // after 50 must add 0 and not a negative length.
    for (const Case& c : std::vector<Case>{{0, 1000, TimeEventType::INTERSTITIAL, 500},
                                           {500, 800, TimeEventType::INTERSTITIAL, 200},
                                           {650, 680, TimeEventType::INTERSTITIAL, 0},
                                           {150, 1000, TimeEventType::PAUSE, 100},
                                           {950, 2000, TimeEventType::INTERSTITIAL, 0},
                                           {0, 50, TimeEventType::INTERSTITIAL, 50}})
        EXPECT_EQ(PlayerAdScoreCalculator::GetEventTotalDuration(timeline, c.type, c.start, c.end), c.expected)
            << c.start << ".." << c.end;
}

TEST_F(PlayerAdScoreCalculatorTest, LoadedAdValueIsMeasuredAgainstTheAverageInterstitialAndCappedAtOne) {
    struct Case {
        int watched;
        float revenue;
        double impression;
        float relativeWeight;
        double expected;
    };
    // Four impressions worth 0.04 average 0.01, so an ad worth 0.005 gives 0.5, or 0.25 with a
    // relative weight of 0.5, and one worth 0.05 gives 5, capped at 1. Without impressions or
    // without revenue there is no average to divide by and the ratio is 1.
    for (const Case& c : std::vector<Case>{{0, 0.0f, 0.0, 1.0f, 1.0},
                                           {4, 0.04f, 0.005, 1.0f, 0.5},
                                           {4, 0.04f, 0.005, 0.5f, 0.25},
                                           {4, 0.04f, 0.05, 1.0f, 1.0},
                                           {4, 0.0f, 0.0, 1.0f, 1.0}}) {
        BucketAds::SetTotalIntImpressionsWatched(c.watched);
        BucketAds::SetTotalIntImpressionsRevenue(c.revenue);
        // The revenue is a float and 0.04f is not exactly 0.04, so the result is compared with a
        // tolerance.
        EXPECT_NEAR(PlayerAdScoreCalculator::CalculateLoadedAdRelativeValueRatio(c.impression, c.relativeWeight),
                    c.expected, 1e-6)
            << c.watched << " impressions worth " << c.revenue << ", ad worth " << c.impression;
    }
}

}  // namespace
