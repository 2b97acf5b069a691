/*
 * Answers whether an interstitial may show by comparing clock readings with the settings' delays.
 * Shown events write the moments of the last ads, and CheckIntLocationAndCoolDown reads them,
 * first for the rules common to all locations, then for the location's own switch and cooldown.
 * Settings are fetched anew on each check, so changed delays apply to moments already recorded.
 */
#include "sdk/ads/systems/FixedAdsCoolDownSystem.h"

#include <memory>
#include <string_view>
#include <utility>

#include "platform/engine/Time.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/systems/AdRejectionCauses.h"
#include "sdk/ads/systems/InterstitialLocationLookup.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/BucketUseStats.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

[[nodiscard]] std::string TrueFalse(bool value) { return value ? "True" : "False"; }

[[nodiscard]] std::int64_t Now() { return ZRCore::Utils::TimeUtils::GetEpochTimeMills(); }

}  // namespace

FixedAdsCoolDownSystem::FixedAdsCoolDownSystem(SinceStartClock sinceStart) : m_sinceStart(std::move(sinceStart)) {
    m_rewardAdShown = AdEvents::RewardAdShown().Subscribe([this](const std::string&) {
        // Despite its name the field holds the epoch time of the last ad in milliseconds, not a
        // duration; the checks subtract it from Now().
        m_timeSinceLastRewardAd = Now();
        Log("timeSinceLastRewardAd =  " + std::to_string(m_timeSinceLastRewardAd));
    });
    m_interstitialAdShown =
        AdEvents::InterstitialAdShown().Subscribe([this](const std::string& location) { RecordInterstitialShown(location); });
    // A cross promotion counts as an interstitial, so it starts both the global cooldown and that
    // of its location.
    m_crossPromotionAdShown = AdEvents::CrossPromotionAdShown().Subscribe(
        [this](const std::string& location) { RecordInterstitialShown(location); });
}

// The cast drops the fraction: 0.0625 seconds gives 62.5 and returns 62.
std::int64_t FixedAdsCoolDownSystem::EngineSinceStart() {
    return static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() * 1000.0f);
}

// Moments already recorded stay, but no new ones are added.
void FixedAdsCoolDownSystem::Dispose() {
    m_rewardAdShown.Reset();
    m_interstitialAdShown.Reset();
    m_crossPromotionAdShown.Reset();
}

void FixedAdsCoolDownSystem::RecordInterstitialShown(const std::string& location) {
    m_timeSinceLastInterstitial = Now();
    m_timeSinceLastInterstitialAtLocation[location] = m_timeSinceLastInterstitial;
}

CoolDownAnswer FixedAdsCoolDownSystem::CheckIntLocationAndCoolDown(const std::string& location, bool isConsecutiveAd,
                                                                   double /*impressionRevenue*/,
                                                                   bool /*isProviderNoFill*/, bool skipCooldown) {
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = InterstitialLocationLookup::CoreSettings();
    if (!settings || settings->Ads().Interstitials().Locations().empty())
        return InterstitialLocationLookup::LocationNotFound();
    const ZRGameSettings::Ads& ads = settings->Ads();

    // Timing is checked before the location, so a request that is too early gets the timing cause
    // even when its location is unknown or disabled.
    if (!skipCooldown) {
        CoolDownAnswer timing = IsIntCoolDownOver(ads, isConsecutiveAd);
        if (!timing.canShow) return timing;
    }

    const ZRGameSettings::AdsInterstitialLocation* record =
        InterstitialLocationLookup::Find(ads.Interstitials(), location);
    if (!record) return InterstitialLocationLookup::LocationNotFound();
    Log("Interstitial found location " + location + ", can show = " + TrueFalse(record->CanShow()));
    if (!record->CanShow()) return {false, std::string(AdRejectionCauses::LOCATION_DISABLED), false};

    CoolDownAnswer answer{true, {}, record->EnableAdBreakPopup()};
    const auto lastShown = m_timeSinceLastInterstitialAtLocation.find(location);
    // The first interstitial of the run at a location ignores its cooldown.
    if (skipCooldown || lastShown == m_timeSinceLastInterstitialAtLocation.end()) return answer;
    // With a cooldown of 30000 and a last show at 100000, the time 130000 is still refused and
    // 130001 passes.
    if (Now() - lastShown->second > record->Cooldown()) return answer;
    return {false, std::string(AdRejectionCauses::LOCATION_COOLDOWN), answer.canShowAdBreakPopup};
}

CoolDownAnswer FixedAdsCoolDownSystem::IsIntCoolDownOver(const ZRGameSettings::Ads& ads,
                                                         bool isConsecutiveAd) const {
    const ZRGameSettings::AdsInterstitial& interstitials = ads.Interstitials();
    const std::int64_t now = Now();
    const std::int64_t sinceStart = m_sinceStart();
    // The first launch must pass both delays, later ones only StartDelay. With delays of 10000 and
    // 30000, a request 20000 ms after start is refused at boot count 1 and passes at 2.
    const bool isOverStartDelay =
        sinceStart > interstitials.StartDelay() &&
        (ZRCore::SaveData::BucketUseStats::BootCount() >= 2 || sinceStart > interstitials.StartDelayFirst());
    // Before the first ad the stored moment is 0, so the difference is the whole epoch time and
    // exceeds any ordinary cooldown. The same holds for the global check.
    const bool isOverRewardCooldown = now - m_timeSinceLastRewardAd > ads.RewardAds().InterstitialCoolDown();
    const bool isOverGlobalCooldown = now - m_timeSinceLastInterstitial > interstitials.GlobalCooldown();
    Log("isOverInterstitialGlobalCooldown " + TrueFalse(isOverGlobalCooldown) + ", isOverStartDelay " +
        TrueFalse(isOverStartDelay) + ", isOverRewardInterstitialCooldown " + TrueFalse(isOverRewardCooldown));

    // A consecutive ad can pass while the global cooldown still runs. The cause is then
    // GLOBAL_COOLDOWN although canShow is true; CheckIntLocationAndCoolDown drops it, as it
    // returns this answer only on a refusal.
    const bool passes = isOverStartDelay && isOverRewardCooldown && (isConsecutiveAd || isOverGlobalCooldown);
    std::string_view cause;
    if (!isOverStartDelay) cause = AdRejectionCauses::START_DELAY;
    else if (!isOverRewardCooldown) cause = AdRejectionCauses::REWARD_AD_COOLDOWN;
    else if (!isOverGlobalCooldown) cause = AdRejectionCauses::GLOBAL_COOLDOWN;
    return {passes, std::string(cause), false};
}

}  // namespace ZRAds::Ads
