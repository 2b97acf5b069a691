/*
 * Mirrors the ad part of the backend document as plain structs with public fields and builds the
 * core settings from them. Each struct derives from ServerObject with itself as the argument and
 * lists its fields in a macro, and nested structs and vectors follow the nesting of the document.
 * Once filled, a struct is passed to a static converter, which takes its input as an argument
 * instead of reading an object of its own. Initial values are zero, false or empty with one
 * exception, regularBannersEnabled, and the converters pass them on without putting the core
 * defaults in their place.
 */
#pragma once
// The ad areas of the backend settings document: show rules, the ad-break pop-up, per-platform
// waterfalls, the provider order per ad format and the keys of the ad mediators. Server keys equal
// the field names, except the waterfall's "ad_unit". Times are milliseconds. The static converters
// build the matching areas of the core settings, the form in which the ads manager reads them.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/settings/AdMediatorSettings.h"
#include "sdk/settings/AdsSettings.h"
#include "sdk/settings/Requests/ServerObject.h"

namespace ZRVorna {

// Has the same members as the core's AdsBreakPopup but starts at zero where that class has real
// defaults: the minimum interstitial reward is 0 here and 5 there. A struct left untouched
// therefore converts to a pop-up with zero amounts and delays, not to the core's default pop-up.
struct AdBreakPopupSettings : ZRServer::Requests::ServerObject<AdBreakPopupSettings> {
    int minRewardAmountInt = 0;
    int minRewardAmountRV = 0;
    int backgroundTransparency = 0;
    float rewardPercentageInt = 0.0f;
    float rewardPercentageRV = 0.0f;
    bool enableRVOption = false;
    bool noRewardOffered = false;
    std::int64_t autoplayIntAfterMs = 0;
    std::int64_t delayUntilNoThanksMs = 0;
    bool enableCollectButton = false;
    std::string backgroundColorHexCode;

    ZR_SERVER_FIELDS(minRewardAmountInt, minRewardAmountRV, backgroundTransparency, rewardPercentageInt,
                     rewardPercentageRV, enableRVOption, noRewardOffered, autoplayIntAfterMs, delayUntilNoThanksMs,
                     enableCollectButton, backgroundColorHexCode)
};

// The interstitial rules of one ad location.
struct InterstitialLocation : ZRServer::Requests::ServerObject<InterstitialLocation> {
    // Identifies the location by name. GetArray does not look for repeated names, so keeping them
    // unique is up to the sender.
    std::string location;
    bool canShow = false;
    // Already 64-bit in the core class as well, so this time cannot trigger the OverflowException
    // of GetAdsAdapter.
    std::int64_t cooldown = 0;
    float probability = 0.0f;
    bool enableAdBreakPopup = false;
    std::vector<float> impressionsThreshold;
    // A list of its own rather than a scaled form of impressionsThreshold; the two are handed over
    // separately and may differ in length.
    std::vector<float> noFillImpressionsThreshold;

    ZR_SERVER_FIELDS(location, canShow, cooldown, probability, enableAdBreakPopup, impressionsThreshold,
                     noFillImpressionsThreshold)

    [[nodiscard]] static std::vector<ZRGameSettings::AdsInterstitialLocation> GetArray(
        const std::vector<InterstitialLocation>& array);
};

// One metric's share of the player ad score.
struct Coefficient : ZRServer::Requests::ServerObject<Coefficient> {
    std::string metric;
    float weight = 0.0f;
    float relativeWeight = 0.0f;
    // Becomes timeInterval in the core, where the name no longer shows the unit.
    std::int64_t timeIntervalMs = 0;

    ZR_SERVER_FIELDS(metric, weight, relativeWeight, timeIntervalMs)

    [[nodiscard]] static std::vector<ZRGameSettings::AdsScoreCoeficient> GetArray(
        const std::vector<Coefficient>& array);
};

// Grouped as in the core class, with the coefficients nested. Its scale factor starts at 0.0, not
// at the core's 1.0, so an untouched struct differs from the core default.
struct PlayerAdScore : ZRServer::Requests::ServerObject<PlayerAdScore> {
    std::int64_t maxAdTimeCompensationMs = 0;
    float noFillThresholdScaleFactor = 0.0f;
    std::vector<Coefficient> coefficients;

    ZR_SERVER_FIELDS(maxAdTimeCompensationMs, noFillThresholdScaleFactor, coefficients)
};

// The waiting overlay shown while a reward ad is retried.
struct RewardAdBlockerSettings : ZRServer::Requests::ServerObject<RewardAdBlockerSettings> {
    // Starts false, while the core's blocker starts enabled; converting an untouched struct
    // therefore switches the blocker off.
    bool enabled = false;
    std::int64_t duration = 0;
    std::int64_t overtimeToKill = 0;
    std::int64_t retryInterval = 0;

    ZR_SERVER_FIELDS(enabled, duration, overtimeToKill, retryInterval)
};

// The interstitial shown at boot.
struct SplashInterstitialSettings : ZRServer::Requests::ServerObject<SplashInterstitialSettings> {
    // These are boot counts held as int on both sides, so they are handed over without the
    // narrowing that the interstitial times need.
    int startShowingAfterBoots = 0;
    int showEveryXBoots = 0;

    ZR_SERVER_FIELDS(startShowingAfterBoots, showEveryXBoots)
};

// One ad unit and its switch. Its server key differs from the member name, so the fields and the
// keys are listed separately instead of in one ZR_SERVER_FIELDS line; a new member has to go into
// both lists.
struct Waterfall : ZRServer::Requests::ServerObject<Waterfall> {
    std::string adUnit;
    bool enable = false;

    ZR_FIELDS(adUnit, enable)
    ZR_SERVER_KEYS(("ad_unit", adUnit), ("enable", enable))
};

// The ad-unit waterfalls of one platform, per ad format.
struct AdTypes : ZRServer::Requests::ServerObject<AdTypes> {
    std::vector<Waterfall> interstitial;
    std::vector<Waterfall> reward;
    std::vector<Waterfall> banner;

    // The order of names in this list need not match the order in which PlatformAdapter sets the
    // formats, because members are matched by name there.
    ZR_SERVER_FIELDS(interstitial, reward, banner)

    [[nodiscard]] static std::vector<ZRGameSettings::AdsMAXPlatformAdUnity> GetArray(
        const std::vector<Waterfall>& array);
};

// The two flags apply to both platforms at once. GetMAXAdapter takes this struct directly, so it
// can be converted without the rest of AdSettings.
struct WaterfallDataSettings : ZRServer::Requests::ServerObject<WaterfallDataSettings> {
    AdTypes ios;
    AdTypes android;
    bool enableMultipleWaterfalls = false;
    bool enableWaterfallsShuffle = false;

    ZR_SERVER_FIELDS(ios, android, enableMultipleWaterfalls, enableWaterfallsShuffle)
};

// The provider names of each ad format, in order of preference.
struct AdPlacementProviderWaterfall : ZRServer::Requests::ServerObject<AdPlacementProviderWaterfall> {
    // An ad format without providers simply has an empty list; the five lists do not depend on
    // each other.
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;
    std::vector<std::string> native;

    ZR_SERVER_FIELDS(interstitial, playable, reward, banner, native)
};

// Collects the show rules that the core spreads over several classes. The interstitial times, the
// splash counts and the location list end up in AdsInterstitial, the reward cooldown and the
// blocker in AdsRewardAds, while a few flags land directly in Ads. Fields that GetAdsAdapter does
// not pass on have no effect on the core's Ads object.
struct AdSettings : ZRServer::Requests::ServerObject<AdSettings> {
    AdBreakPopupSettings adBreakPopupSettings;
    SplashInterstitialSettings splashInterstitialSettings;
    std::int64_t bannerCountUpTime = 0;
    bool enableDoubleIntSystem = false;
    bool enableMetricAdaptiveAdSystem = false;
    // This time, interstitialGlobalCoolDown, interstitialStartDelay and
    // rewardAdInterstitialCooldown are 64-bit here but int in the core. They are the four that can
    // make GetAdsAdapter throw: the largest accepted value is 2147483647 ms, a little under 25
    // days.
    std::int64_t firstTimeInterstitialStartDelay = 0;
    std::int64_t interstitialGlobalCoolDown = 0;
    std::vector<InterstitialLocation> interstitialLocationSettings;
    std::int64_t interstitialStartDelay = 0;
    PlayerAdScore playerAdScore;
    bool rectangularBannersEnabled = false;
    // The one flag in this struct that starts true, so regular banners count as enabled in a
    // struct that nothing has filled.
    bool regularBannersEnabled = true;
    RewardAdBlockerSettings rewardAdBlockerSettings;
    std::int64_t rewardAdInterstitialCooldown = 0;
    bool useMainWaterfallOnly = false;
    WaterfallDataSettings waterfallDataSettings;
    std::int64_t interstitialNoFillCooldownTimeMs = 0;
    // A count of characters, not a time, and 64-bit on both sides. An untouched struct gives 0
    // here instead of the core's 4000.
    std::int64_t mediatorJsonMaxCount = 0;
    bool shiftBannerCloseButtonPosition = false;

    ZR_SERVER_FIELDS(adBreakPopupSettings, splashInterstitialSettings, bannerCountUpTime, enableDoubleIntSystem,
                     enableMetricAdaptiveAdSystem, firstTimeInterstitialStartDelay, interstitialGlobalCoolDown,
                     interstitialLocationSettings, interstitialStartDelay, playerAdScore, rectangularBannersEnabled,
                     regularBannersEnabled, rewardAdBlockerSettings, rewardAdInterstitialCooldown, useMainWaterfallOnly,
                     waterfallDataSettings, interstitialNoFillCooldownTimeMs, mediatorJsonMaxCount,
                     shiftBannerCloseButtonPosition)

    // Throws OverflowException when a time that the core area holds as a 32-bit int does not fit.
    [[nodiscard]] static ZRGameSettings::Ads GetAdsAdapter(const AdSettings& adSettings,
                                                           const AdPlacementProviderWaterfall& placementProvider);
    // Separate from GetAdsAdapter because the ad units belong to a mediator's settings and not to
    // the core's Ads area. It does no narrowing, so the range error of GetAdsAdapter does not
    // arise here.
    [[nodiscard]] static ZRGameSettings::AdsMediatorMAX GetMAXAdapter(
        const WaterfallDataSettings& waterfallDataSettings);
};

// The in-house mediator.
struct AdSettingsCastrel : ZRServer::Requests::ServerObject<AdSettingsCastrel> {
    std::string appIdAndroid;
    std::string appIdiOS;
    // Milliseconds in an int, unlike the 64-bit times of AdSettings. The core fields are wider, so
    // no value of this type can be out of range there.
    int bannerRefreshTimeInMS = 0;
    int retryBannerAdsRequestTimeAfterLostBid = 0;

    ZR_SERVER_FIELDS(appIdAndroid, appIdiOS, bannerRefreshTimeInMS, retryBannerAdsRequestTimeAfterLostBid)

    [[nodiscard]] static ZRGameSettings::AdsMediatorCastrel GetAdsMediatorCastrelAdapter(
        const AdSettingsCastrel& adSettingsCastrel);
};

// The header-bidding keys of one platform.
struct AdIds : ZRServer::Requests::ServerObject<AdIds> {
    std::string appKey;
    std::string interstitialKey;
    std::string rewardKey;
    std::string bannerKey;

    ZR_SERVER_FIELDS(appKey, interstitialKey, rewardKey, bannerKey)
};

// Holds one full key set per platform. GetIronsourceAdapter turns this struct into the APS part of
// the core settings, appIos becoming IOS and appAndroid becoming Android.
struct AmazonSettings : ZRServer::Requests::ServerObject<AmazonSettings> {
    AdIds appIos;
    AdIds appAndroid;

    ZR_SERVER_FIELDS(appIos, appAndroid)
};

// Nests the header-bidding keys beside the mediator's own three application keys. The converter
// sets each platform key separately and does not choose between them, so that choice is left to
// whoever reads the core object.
struct AdSettingsIronSource : ZRServer::Requests::ServerObject<AdSettingsIronSource> {
    std::string appKeyIos;
    std::string appKeyAndroid;
    std::string appKeyChina;
    AmazonSettings amazonSettings;

    ZR_SERVER_FIELDS(appKeyIos, appKeyAndroid, appKeyChina, amazonSettings)

    [[nodiscard]] static ZRGameSettings::AdMediatorIronsource GetIronsourceAdapter(
        const AdSettingsIronSource& adSettings);
};

}  // namespace ZRVorna
