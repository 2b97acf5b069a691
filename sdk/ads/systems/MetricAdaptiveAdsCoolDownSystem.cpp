/*
 * Decides whether an interstitial may show by comparing a player ad score with a threshold that
 * depends on how many checks this object has counted so far. Separately, the constructor
 * subscribes to paid impressions, whose number and revenue are added up in BucketAds. The two
 * paths meet in that bucket: the score calculator reads the totals back when it values the loaded
 * ad.
 */
#include "sdk/ads/systems/MetricAdaptiveAdsCoolDownSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Format.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/systems/AdRejectionCauses.h"
#include "sdk/ads/systems/InterstitialLocationLookup.h"
#include "sdk/ads/systems/PlayerAdScoreCalculator.h"
#include "sdk/analytics/Events/AdInterstitialOpportunitySchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Format;
using ZRCore::Debugging::Debugger;
using ZRCore::SaveData::BucketAds;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

// The n-th value of the list (n from 1), the last once n passes its end.
[[nodiscard]] double NthThreshold(const std::vector<float>& thresholds, std::int32_t n) {
    // With the thresholds 0.2, 0.4 and 0.6, n = 2 reads index 1, and n = 7 is held at 3 and reads
    // index 2. The list must not be empty and n must be at least 1, or the unsigned subtraction
    // wraps round to a huge index.
    return thresholds[std::min(static_cast<std::size_t>(n), thresholds.size()) - 1];
}

// After a no-fill, the location's own no-fill list wins if it has one; otherwise the ordinary
// threshold is scaled, so 0.5 with a factor of 0.8 becomes 0.4. ImpressionsThreshold must not be
// empty on the paths that read it, which the caller checks beforehand.
[[nodiscard]] double Threshold(const ZRGameSettings::AdsInterstitialLocation& record,
                               const ZRGameSettings::AdsPlayerAdScore& score, std::int32_t n, bool isProviderNoFill) {
    if (!isProviderNoFill) return NthThreshold(record.ImpressionsThreshold(), n);
    if (!record.NoFillImpressionsThreshold().empty()) return NthThreshold(record.NoFillImpressionsThreshold(), n);
    return NthThreshold(record.ImpressionsThreshold(), n) * score.NoFillThresholdScaleFactor();
}

}  // namespace

MetricAdaptiveAdsCoolDownSystem::MetricAdaptiveAdsCoolDownSystem()
    : m_revenuePaid(AdEvents::OnMediatorRevenuePaidEvent().Subscribe(&SetIntImpressionsDataToBucket)) {}

void MetricAdaptiveAdsCoolDownSystem::Dispose() { m_revenuePaid.Reset(); }

void MetricAdaptiveAdsCoolDownSystem::SetIntImpressionsDataToBucket(const CoreMediatorImpressionData& impressionData) {
    // Other formats stay out of the totals, because their average is what an interstitial's
    // revenue is compared with.
    if (impressionData.AdFormat != AdFormat::INTERSTITIAL) return;
    BucketAds::IncrementAndSetTotalIntImpressionsWatched(1);
    // An impression without a revenue still counts, as 0, and lowers the average: 0.02 followed by
    // a missing value averages 0.01.
    BucketAds::SetTotalIntImpressionsRevenue(BucketAds::TotalIntImpressionsRevenue() +
                                             static_cast<float>(impressionData.Revenue.value_or(0.0)));
}

CoolDownAnswer MetricAdaptiveAdsCoolDownSystem::CheckIntLocationAndCoolDown(const std::string& location,
                                                                            bool /*isConsecutiveAd*/,
                                                                            double impressionRevenue,
                                                                            bool isProviderNoFill, bool skipCooldown) {
    // Held until the method returns, because record and scoreSettings refer to data inside these
    // settings.
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = InterstitialLocationLookup::CoreSettings();
    const ZRGameSettings::AdsInterstitialLocation* record =
        settings ? InterstitialLocationLookup::Find(settings->Ads().Interstitials(), location) : nullptr;
    if (!record) return InterstitialLocationLookup::LocationNotFound();
    Log(Format("CheckIntLocationAndCoolDown - Location found: {0}, can show : {1}", location, record->CanShow()));
    if (!record->CanShow()) return {false, std::string(AdRejectionCauses::LOCATION_DISABLED), false};

    const bool canShowAdBreakPopup = record->EnableAdBreakPopup();
    // Returns before the counter moves, so a check that skips the cooldown does not push later
    // checks on to the next threshold.
    if (skipCooldown) return {true, {}, canShowAdBreakPopup};

    // Raised before the threshold is picked, so the first counted check uses n = 1. Checks refused
    // further down have been counted too, whatever their location: the counter is shared by all
    // locations.
    ++m_numIntLocationsReached;
    Log(Format("CheckIntLocationAndCoolDown - interstitial locations reached : {0}", m_numIntLocationsReached));
    // Every threshold is picked by the length of this list, so a location without one cannot be weighed.
    if (record->ImpressionsThreshold().empty()) {
        Debugger::Error("Interstitial location " + location + " has no impressions threshold");
        return {false, std::string(AdRejectionCauses::PLAYER_AD_SCORE_SETTINGS_MISSING), canShowAdBreakPopup};
    }

    const ZRGameSettings::AdsPlayerAdScore& scoreSettings = settings->Ads().PlayerAdScore();
    const double score = PlayerAdScoreCalculator::CalculatePlayerAdScore(scoreSettings, impressionRevenue);
    const double threshold = Threshold(*record, scoreSettings, m_numIntLocationsReached, isProviderNoFill);
    Log(Format("CheckIntLocationAndCoolDown - is provider no fill ? : {0}, ", isProviderNoFill) +
        Format("player ad score : {0}, threshold : {1}, ", score, threshold));
    // The opportunity is reported before the comparison, so refused ones are recorded as well.
    // Without analytics the answer is the same.
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(
            std::make_unique<ZRAnalytics::Analytics::AdInterstitialOpportunitySchema>(location, score, threshold));
    // A score that is not a number (every weight 0) compares false: no.
    if (score >= threshold) return {true, {}, canShowAdBreakPopup};
    return {false, std::string(AdRejectionCauses::PAS_VALUE_IS_SMALLER), canShowAdBreakPopup};
}

}  // namespace ZRAds::Ads
