/*
 * Turns recent ad time and the value of the loaded ad into one score. CalculatePlayerAdScore adds
 * up a weighted part per coefficient, and CalculateMetricRatio picks the formula by the
 * coefficient's metric text. The two time formulas measure events on the usage statistics'
 * timeline with GetEventTotalDuration and relate them to the session length, while the value
 * formula reads the impression totals in BucketAds. No result is kept between calls, so the same
 * settings can score differently as the clock, the statistics or the bucket move on.
 */
#include "sdk/ads/systems/PlayerAdScoreCalculator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/Format.h"
#include "sdk/ads/systems/AdScoreMetric.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Format;
using ZRCore::Debugging::Debugger;
using ZRCore::Stats::TimeEvent;
using ZRCore::Stats::TimeEventType;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

// The usage statistics of the session; none before the core part of the facade exists.
[[nodiscard]] const ZRCore::Stats::UseStatsManager* UseStats() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core ? core->GetUseStats() : nullptr;
}

// Returns a reference, so the fallback has to be a static list that outlives the call. Without
// statistics the ad and pause times therefore come out as 0.
[[nodiscard]] const std::vector<TimeEvent>& Timeline() {
    static const std::vector<TimeEvent> s_none;
    const ZRCore::Stats::UseStatsManager* stats = UseStats();
    return stats ? stats->GetEventsTimeline() : s_none;
}

[[nodiscard]] std::int64_t TotalSessionDuration() {
    const ZRCore::Stats::UseStatsManager* stats = UseStats();
    return stats ? stats->GetTotalSessionDuration() : 0;
}

// Takes a copy because the text is upper-cased in place: "larv" and "Larv" both match. The lambda
// takes an unsigned char since std::toupper is undefined for negative values.
[[nodiscard]] std::optional<AdScoreMetric> ParseMetric(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (text == "APR") return AdScoreMetric::APR;
    if (text == "RAPR") return AdScoreMetric::RAPR;
    if (text == "LARV") return AdScoreMetric::LARV;
    return std::nullopt;
}

[[nodiscard]] double RoundTo2Decimals(double value) { return std::round(value * 100.0) / 100.0; }

[[nodiscard]] std::int64_t Seconds(std::int64_t ms) { return ms / 1000; }

// The pause time of the window: ad times are counted over a window lengthened by it.
[[nodiscard]] std::int64_t PauseInWindow(std::int64_t now, std::int64_t windowLength) {
    // Measured over the plain window, so a pause that lies in the added stretch does not lengthen
    // it further.
    return PlayerAdScoreCalculator::GetEventTotalDuration(Timeline(), TimeEventType::PAUSE, now - windowLength, now);
}

}  // namespace

double PlayerAdScoreCalculator::CalculatePlayerAdScore(const ZRGameSettings::AdsPlayerAdScore& settings,
                                                       double impressionRevenue) {
    // The total weight has to be complete before the first part is scored, hence two passes over
    // the coefficients.
    double totalWeight = 0.0;
    for (const ZRGameSettings::AdsScoreCoeficient& coefficient : settings.Coefficients())
        totalWeight += coefficient.Weight();
    double score = 0.0;
    for (const ZRGameSettings::AdsScoreCoeficient& coefficient : settings.Coefficients())
        score += CalculateMetricAdScore(coefficient, totalWeight, settings, impressionRevenue);
    return score;
}

double PlayerAdScoreCalculator::CalculateMetricAdScore(const ZRGameSettings::AdsScoreCoeficient& coefficient,
                                                       double totalWeight,
                                                       const ZRGameSettings::AdsPlayerAdScore& settings,
                                                       double impressionRevenue) {
    const double ratio = CalculateMetricRatio(coefficient, settings, impressionRevenue);
    // Rounding is done per metric, not on the sum. Weights 3 and 1 with ratios 0.5 and 1.0 give
    // 0.375, rounded to 0.38, and 0.25: a score of 0.63, where the unrounded sum is 0.625.
    const double score = RoundTo2Decimals(ratio * (coefficient.Weight() / totalWeight));
    Log(Format("CalculatePlayerAdScore - Metric: {0}, ratio: {1}, score: {2}", coefficient.Metric(), ratio, score));
    return score;
}

double PlayerAdScoreCalculator::CalculateMetricRatio(const ZRGameSettings::AdsScoreCoeficient& coefficient,
                                                     const ZRGameSettings::AdsPlayerAdScore& settings,
                                                     double impressionRevenue) {
    const std::optional<AdScoreMetric> metric = ParseMetric(coefficient.Metric());
    // An unknown metric adds nothing, yet its weight is already in the total. With two
    // coefficients of equal weight, one of them unknown, the score cannot pass 0.5.
    if (!metric) {
        Debugger::Warning("CalculatePlayerAdScore - unknown metric: " + coefficient.Metric(), SharedSystems::ADS);
        return 0.0;
    }
    switch (*metric) {
        case AdScoreMetric::APR:
            return CalculateAdPlayRatio(coefficient.TimeInterval(), settings.MaxAdTimeCompensationMs());
        case AdScoreMetric::RAPR: return CalculateRewardAdPlayRatio(coefficient.TimeInterval());
        case AdScoreMetric::LARV:
            return CalculateLoadedAdRelativeValueRatio(impressionRevenue, coefficient.RelativeWeight());
    }
    return 0.0;
}

// For a window of 600000 ms, a session of 400000 and a maximum compensation of 120000, 200000 ms
// are missing, of which 120000 count as ad time. The interval is 400000 + 120000 = 520000. With
// 36000 ms of interstitials the ratio is 156000 / 520000 = 0.3, and the result 0.7.
double PlayerAdScoreCalculator::CalculateAdPlayRatio(std::int64_t windowLength, std::int64_t maxAdTimeCompensation) {
    const std::int64_t now = ZRCore::Utils::TimeUtils::GetEpochTimeMills();
    const std::int64_t pause = PauseInWindow(now, windowLength);
    const std::int64_t adTime =
        GetEventTotalDuration(Timeline(), TimeEventType::INTERSTITIAL, now - windowLength - pause, now);
    const std::int64_t session = TotalSessionDuration();
    const std::int64_t compensation =
        session < windowLength ? std::min(windowLength - session, maxAdTimeCompensation) : 0;
    const std::int64_t interval = std::min(windowLength, session + maxAdTimeCompensation);
    // Happens when the window is 0, or when the session and the maximum compensation are both 0.
    // Leaving here avoids a division by zero.
    if (interval == 0) {
        Log("CalculatePlayerAdScore - window length: 0s, APR: 0");
        return 0.0;
    }
    const double ratio = static_cast<double>(adTime + compensation) / static_cast<double>(interval);
    Log("CalculatePlayerAdScore - APR: " + Format("interval: {0}s, ", Seconds(interval)) +
        Format("pause: {0}s,  ", Seconds(pause)) + Format("window: {0}s, ", Seconds(windowLength)) +
        Format("ints: {0}s, ", Seconds(adTime)) + Format("ad time compensation: {0}s,", Seconds(compensation)) +
        Format("totalAdsDuration: {0}s, ", Seconds(adTime + compensation)) +
        Format("totalAdsDuration/windowLength: {0}", ratio));
    // The ad time is taken from a window lengthened by pauses and can exceed the interval, so the
    // result is held at 0 instead of going negative.
    return std::max(1.0 - ratio, 0.0);
}

// Unlike CalculateAdPlayRatio, a short session gets no compensation; it just shortens the
// interval. A window of 600000 ms, a session of 300000 and 60000 of rewarded videos give 1 - 0.2 =
// 0.8. A session of length 0 yields 0, not 1.
double PlayerAdScoreCalculator::CalculateRewardAdPlayRatio(std::int64_t windowLength) {
    const std::int64_t now = ZRCore::Utils::TimeUtils::GetEpochTimeMills();
    const std::int64_t pause = PauseInWindow(now, windowLength);
    const std::int64_t rewardTime =
        GetEventTotalDuration(Timeline(), TimeEventType::REWARD, now - windowLength - pause, now);
    const std::int64_t interval = std::min(windowLength, TotalSessionDuration());
    if (interval == 0) {
        Log("CalculatePlayerAdScore - window length: 0s, RAPR: 0");
        return 0.0;
    }
    return std::max(1.0 - static_cast<double>(rewardTime) / static_cast<double>(interval), 0.0);
}

double PlayerAdScoreCalculator::CalculateLoadedAdRelativeValueRatio(double impressionRevenue, float relativeWeight) {
    const std::int32_t watched = ZRCore::SaveData::BucketAds::TotalIntImpressionsWatched();
    const float revenue = ZRCore::SaveData::BucketAds::TotalIntImpressionsRevenue();
    // Without a paid impression there is no average to divide by, and the ad gets the full ratio.
    if (watched == 0) return 1.0;
    const float average = revenue / static_cast<float>(watched);
    // Impressions that paid nothing give no average to compare with; a ratio of 0/0 would make the
    // whole score not a number and refuse every interstitial.
    if (average <= 0.0f) return 1.0;
    // With an average of 0.01 and a weight of 1.5, a revenue of 0.005 gives 0.75, while 0.02 gives
    // 3 and is cut to 1.
    return std::min(impressionRevenue / average * relativeWeight, 1.0);
}

std::int64_t PlayerAdScoreCalculator::GetEventTotalDuration(const std::vector<TimeEvent>& timeline,
                                                            TimeEventType type, std::int64_t windowStart,
                                                            std::int64_t windowEnd) {
    std::int64_t total = 0;
    for (auto event = timeline.rbegin(); event != timeline.rend(); ++event) {
        // Walking from the newest event back, the first one that finished before the window ends
        // the scan, whatever its type. This relies on the timeline being ordered by finish time;
        // an older event that finished later would be missed.
        if (event->finishTime < windowStart) break;
        // An event that starts after the window is skipped without ending the scan, since earlier
        // ones may still lie inside.
        if (event->startTime > windowEnd || event->type != type) continue;
        // Counts just the part inside the window. For a window from 1000 to 5000, an event from
        // 500 to 2000 adds 1000, and so does one from 4000 to 7000.
        total += std::min(event->finishTime, windowEnd) - std::max(event->startTime, windowStart);
    }
    return total;
}

}  // namespace ZRAds::Ads
