/*
 * Gathers what decides when and how ads appear into one tree whose root is Ads. A
 * default-constructed tree already carries working numbers, such as a 60000 ms start delay, which
 * apply as long as no backend values have been set. AdSettings::GetAdsAdapter builds a fresh tree
 * and sets nearly every member from the backend structs, and those start mostly at zero, so the
 * defaults here do not act as a fallback for fields the backend struct left at its initial value.
 * Some times are int and others 64-bit, and the converter has to range-check the int ones.
 */
#pragma once
// The ads area of the core settings: interstitial show rules, reward ads, the ad-break pop-up, the
// provider waterfall and the player ad score. Fields are named as their JSON keys; durations are in
// milliseconds.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/SettingAccessors.h"

namespace ZRGameSettings {

// The rules of one ad location.
class AdsInterstitialLocation {
    std::string location;
    bool canShow = false;
    // A 64-bit time, so the backend value is passed on without the range check that the int
    // globalCooldown below needs.
    std::int64_t cooldown = 0;
    float probability = 0.0f;  // of a second interstitial in a row
    bool enableAdBreakPopup = false;
    std::vector<float> impressionsThreshold;  // player ad score thresholds
    // Kept apart from impressionsThreshold, so a location can have different limits for the
    // no-fill case; the two-argument constructor leaves this list empty.
    std::vector<float> noFillImpressionsThreshold;

public:
    // Must be declared, because the constructor below suppresses the implicit one, and
    // LocationAdapter starts from an empty object and fills it through the setters.
    AdsInterstitialLocation() = default;
    // Sets only the name and the thresholds. The other members keep their initial values, so a
    // location built this way has canShow false and a cooldown of 0 until the setters change them.
    // In the initialiser list the name inside the parentheses is the parameter, not the member
    // that it shadows.
    AdsInterstitialLocation(std::string location, std::vector<float> impressionsThreshold)
        : location(std::move(location)), impressionsThreshold(std::move(impressionsThreshold)) {}

    ZR_FIELDS(location, canShow, cooldown, probability, enableAdBreakPopup, impressionsThreshold,
              noFillImpressionsThreshold)
    ZR_SETTING(Location, location)
    ZR_SETTING(CanShow, canShow)
    ZR_SETTING(Cooldown, cooldown)
    ZR_SETTING(Probability, probability)
    ZR_SETTING(EnableAdBreakPopup, enableAdBreakPopup)
    ZR_SETTING(ImpressionsThreshold, impressionsThreshold)
    ZR_SETTING(NoFillImpressionsThreshold, noFillImpressionsThreshold)
};

class AdsInterstitialSplashSettings {
    // Both values count boots, not time, and start at 0.
    int startShowingAfterBoots = 0;
    int showEveryXBoots = 0;

public:
    ZR_FIELDS(startShowingAfterBoots, showEveryXBoots)
    ZR_SETTING(StartShowingAfterBoots, startShowingAfterBoots)
    ZR_SETTING(ShowEveryXBoots, showEveryXBoots)
};

class AdsInterstitial {
    // The three times of this class are int, so the converter passes the backend's 64-bit values
    // through NarrowToInt. Widening one of them here means dropping that check there, and a new
    // int time needs it.
    int startDelay = 60000;  // real time since the application started
    int globalCooldown = 40000;
    int startDelayFirst = 60000;  // on the first boot
    // One placeholder entry, so the list is not empty before backend settings are applied. {0.7f}
    // makes a threshold list with the single element 0.7, not a list of some length, and canShow
    // stays false for this entry. SetLocations replaces the whole list, so the placeholder does
    // not survive next to backend locations.
    std::vector<AdsInterstitialLocation> locations{AdsInterstitialLocation("TestLocation", {0.7f})};
    AdsInterstitialSplashSettings splashSettings;
    bool enableDoubleIntSystem = false;

public:
    ZR_FIELDS(startDelay, globalCooldown, startDelayFirst, locations, splashSettings, enableDoubleIntSystem)
    ZR_SETTING(StartDelay, startDelay)
    ZR_SETTING(GlobalCooldown, globalCooldown)
    ZR_SETTING(StartDelayFirst, startDelayFirst)
    ZR_SETTING(Locations, locations)
    ZR_SETTING(SplashSettings, splashSettings)
    ZR_SETTING(EnableDoubleIntSystem, enableDoubleIntSystem)
};

// The blocker shown while a reward video is being retried.
class AdsRewardAdBlockerSettings {
    bool enabled = true;
    // With these defaults the duration spans six retry intervals: 3000 / 500 = 6. Changing one of
    // the two without the other changes that ratio.
    std::int64_t duration = 3000;
    std::int64_t overtimeToKill = 0;
    std::int64_t retryInterval = 500;

public:
    ZR_FIELDS(enabled, duration, overtimeToKill, retryInterval)
    ZR_SETTING(Enabled, enabled)
    ZR_SETTING(Duration, duration)
    ZR_SETTING(OvertimeToKill, overtimeToKill)
    ZR_SETTING(RetryInterval, retryInterval)
};

class AdsRewardAds {
    // An int like the times in AdsInterstitial, and range-checked in the same way when it comes
    // from the backend, while the blocker's own times are 64-bit and need no check.
    int interstitialCoolDown = 30000;  // no interstitial this long after a reward video
    AdsRewardAdBlockerSettings rewardAdBlockerSettings;

public:
    ZR_FIELDS(interstitialCoolDown, rewardAdBlockerSettings)
    ZR_SETTING(InterstitialCoolDown, interstitialCoolDown)
    ZR_SETTING(BlockerSettings, rewardAdBlockerSettings)
};

class AdsBreakPopup {
    // The members ending in Int and RV come in pairs, the first for the interstitial and the
    // second for the reward video. The minimum amounts are whole numbers, the percentages floats.
    int minRewardAmountInt = 5;
    int minRewardAmountRV = 10;
    int backgroundTransparency = 100;
    // Written on a scale where ten percent is 10.0, not 0.1. BreakPopupAdapter passes the
    // backend's number on unscaled, so both sides have to use the same scale.
    float rewardPercentageInt = 10.0f;
    float rewardPercentageRV = 20.0f;
    bool enableRVOption = false;
    bool noRewardOffered = false;
    std::int64_t autoplayIntAfterMs = 1750;
    std::int64_t delayUntilNoThanksMs = 3000;
    bool enableCollectButton = false;
    // Kept as text with its leading number sign. Neither this class nor the converter parses it,
    // so a malformed colour would only show up where the string is used.
    std::string backgroundColorHexCode = "#89CFF0";

public:
    ZR_FIELDS(minRewardAmountInt, minRewardAmountRV, backgroundTransparency, rewardPercentageInt, rewardPercentageRV,
              enableRVOption, noRewardOffered, autoplayIntAfterMs, delayUntilNoThanksMs, enableCollectButton,
              backgroundColorHexCode)
    ZR_SETTING(MinRewardAmountInt, minRewardAmountInt)
    ZR_SETTING(MinRewardAmountRV, minRewardAmountRV)
    ZR_SETTING(BackgroundTransparency, backgroundTransparency)
    ZR_SETTING(RewardPercentageInt, rewardPercentageInt)
    ZR_SETTING(RewardPercentageRV, rewardPercentageRV)
    ZR_SETTING(EnableRVOption, enableRVOption)
    ZR_SETTING(NoRewardOffered, noRewardOffered)
    ZR_SETTING(AutoplayIntAfterMs, autoplayIntAfterMs)
    ZR_SETTING(DelayUntilNoThanksMs, delayUntilNoThanksMs)
    ZR_SETTING(EnableCollectButton, enableCollectButton)
    ZR_SETTING(BackgroundColorHexCode, backgroundColorHexCode)
};

// Provider names in the order in which each ad format tries them.
class AdsPlacementProviderWaterfall {
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;
    std::vector<std::string> native;

public:
    ZR_FIELDS(interstitial, playable, reward, banner, native)
    ZR_SETTING(Interstitial, interstitial)
    ZR_SETTING(Playable, playable)
    ZR_SETTING(Reward, reward)
    ZR_SETTING(Banner, banner)
    ZR_SETTING(Native, native)
};

class AdsScoreCoeficient {
    // A text name rather than an enum: the converter passes on whatever name the backend sent,
    // without comparing it with a list of known metrics.
    std::string metric;
    float weight = 0.0f;
    float relativeWeight = 0.0f;
    std::int64_t timeInterval = 0;  // the metric's window

public:
    ZR_FIELDS(metric, weight, relativeWeight, timeInterval)
    ZR_SETTING(Metric, metric)
    ZR_SETTING(Weight, weight)
    ZR_SETTING(RelativeWeight, relativeWeight)
    ZR_SETTING(TimeInterval, timeInterval)
};

class AdsPlayerAdScore {
    std::int64_t maxAdTimeCompensationMs = 90000;
    // Starts at 1.0, whereas the backend's PlayerAdScore starts at 0.0. The converter does not put
    // one in place of the other, so an untouched backend struct turns this into 0.0.
    float noFillThresholdScaleFactor = 1.0f;
    std::vector<AdsScoreCoeficient> coefficients;

public:
    ZR_FIELDS(maxAdTimeCompensationMs, noFillThresholdScaleFactor, coefficients)
    ZR_SETTING(MaxAdTimeCompensationMs, maxAdTimeCompensationMs)
    ZR_SETTING(NoFillThresholdScaleFactor, noFillThresholdScaleFactor)
    ZR_SETTING(Coefficients, coefficients)
};

// The root that GetAdsAdapter returns. The provider waterfall is the one member that does not come
// from the backend's AdSettings but from a second argument. Some accessors are named apart from
// their members: interstitial is set through SetInterstitials and adsBreakPopup through
// SetBreakPopup.
class Ads {
    AdsInterstitial interstitial;
    AdsRewardAds rewardAds;
    AdsBreakPopup adsBreakPopup;
    AdsPlacementProviderWaterfall placementProviderWaterfall;
    AdsPlayerAdScore playerAdScore;
    bool enableMetricAdaptiveAdSystem = false;  // the player-ad-score cooldowns instead of the fixed ones
    std::int64_t mediatorJsonMaxCount = 4000;   // characters of mediation data kept with an impression
    bool shiftBannerCloseButtonPosition = false;

public:
    ZR_FIELDS(interstitial, rewardAds, adsBreakPopup, placementProviderWaterfall, playerAdScore,
              enableMetricAdaptiveAdSystem, mediatorJsonMaxCount, shiftBannerCloseButtonPosition)
    ZR_SETTING(Interstitials, interstitial)
    ZR_SETTING(RewardAds, rewardAds)
    ZR_SETTING(BreakPopup, adsBreakPopup)
    ZR_SETTING(PlacementProviderWaterfall, placementProviderWaterfall)
    ZR_SETTING(PlayerAdScore, playerAdScore)
    ZR_SETTING(EnableMetricAdaptiveAdSystem, enableMetricAdaptiveAdSystem)
    ZR_SETTING(MediatorJsonMaxCount, mediatorJsonMaxCount)
    ZR_SETTING(ShiftBannerCloseButtonPosition, shiftBannerCloseButtonPosition)
};

}  // namespace ZRGameSettings
