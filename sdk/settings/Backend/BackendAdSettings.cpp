/*
 * Turns the backend's ad structs into the core settings classes, field by field. Four public entry
 * points each return a complete core area: GetAdsAdapter, GetMAXAdapter,
 * GetAdsMediatorCastrelAdapter and GetIronsourceAdapter. They delegate nested parts to the small
 * adapters in the unnamed namespace, and lists go through the GetArray methods, which hand one
 * element adapter to ConvertEach. Values are passed on unscaled and undefaulted; the one check is
 * NarrowToInt, whose exception ends the conversion. Nothing is kept between calls, so a converter
 * depends on its arguments alone.
 */
#include "sdk/settings/Backend/BackendAdSettings.h"

#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/Exceptions.h"
#include "sdk/settings/Backend/ConvertEach.h"

namespace ZRVorna {

namespace {

// The core area keeps some times as 32-bit ints; a backend value beyond that range is refused
// rather than wrapped into a wrong time.
[[nodiscard]] int NarrowToInt(std::int64_t value, std::string_view field) {
    // The limits are widened to 64 bits for the comparison, so the value is tested before anything
    // is cut off. Both ends are allowed: 2147483647 passes and 2147483648 throws. Negative values
    // that fit pass too, as this tests the range of the type and not whether the time makes sense.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ZRCore::OverflowException(std::string(field) + " does not fit a 32-bit int: " + std::to_string(value));
    // The cast cannot change the number here, since the check above has ruled out everything
    // outside the range of int.
    return static_cast<int>(value);
}

// Starts from a default location and sets all seven members, so a field added to both location
// types must also be added here, or the core side silently keeps its initial value.
[[nodiscard]] ZRGameSettings::AdsInterstitialLocation LocationAdapter(const InterstitialLocation& location) {
    ZRGameSettings::AdsInterstitialLocation adapter;
    adapter.SetLocation(location.location);
    adapter.SetCanShow(location.canShow);
    adapter.SetCooldown(location.cooldown);
    adapter.SetProbability(location.probability);
    adapter.SetEnableAdBreakPopup(location.enableAdBreakPopup);
    adapter.SetImpressionsThreshold(location.impressionsThreshold);
    adapter.SetNoFillImpressionsThreshold(location.noFillImpressionsThreshold);
    return adapter;
}

[[nodiscard]] ZRGameSettings::AdsScoreCoeficient CoefficientAdapter(const Coefficient& coefficient) {
    ZRGameSettings::AdsScoreCoeficient adapter;
    adapter.SetMetric(coefficient.metric);
    adapter.SetWeight(coefficient.weight);
    adapter.SetRelativeWeight(coefficient.relativeWeight);
    // The core name drops the unit; the number is still in milliseconds and is not converted.
    adapter.SetTimeInterval(coefficient.timeIntervalMs);
    return adapter;
}

// The flag is called enable on the backend side and enabled on the core side.
[[nodiscard]] ZRGameSettings::AdsMAXPlatformAdUnity AdUnitAdapter(const Waterfall& waterfall) {
    ZRGameSettings::AdsMAXPlatformAdUnity adapter;
    adapter.SetAdUnit(waterfall.adUnit);
    adapter.SetEnabled(waterfall.enable);
    return adapter;
}

[[nodiscard]] ZRGameSettings::AdsMAXWaterfallPlatform PlatformAdapter(const AdTypes& adTypes) {
    ZRGameSettings::AdsMAXWaterfallPlatform adapter;
    // GetArray belongs to AdTypes but converts a plain list of Waterfall entries, so it is called
    // once per ad format. An entry with enable false is handed over like the others, with its
    // flag, and not filtered out here.
    adapter.SetInterstitial(AdTypes::GetArray(adTypes.interstitial));
    adapter.SetBanner(AdTypes::GetArray(adTypes.banner));
    adapter.SetReward(AdTypes::GetArray(adTypes.reward));
    return adapter;
}

// Runs once per platform from GetIronsourceAdapter. An empty key is passed on as an empty string
// and not reported.
[[nodiscard]] ZRGameSettings::AdsIronsourceAPSPlatform HeaderBiddingAdapter(const AdIds& ids) {
    ZRGameSettings::AdsIronsourceAPSPlatform adapter;
    adapter.SetAppKey(ids.appKey);
    adapter.SetInterstitialKey(ids.interstitialKey);
    adapter.SetRewardKey(ids.rewardKey);
    adapter.SetBannerKey(ids.bannerKey);
    return adapter;
}

// Takes the whole AdSettings because the backend keeps the interstitial times and flags flat in
// it, whereas the core groups them in one class.
[[nodiscard]] ZRGameSettings::AdsInterstitial InterstitialsAdapter(const AdSettings& settings) {
    ZRGameSettings::AdsInterstitialSplashSettings splash;
    splash.SetStartShowingAfterBoots(settings.splashInterstitialSettings.startShowingAfterBoots);
    splash.SetShowEveryXBoots(settings.splashInterstitialSettings.showEveryXBoots);

    ZRGameSettings::AdsInterstitial adapter;
    adapter.SetEnableDoubleIntSystem(settings.enableDoubleIntSystem);
    // InterstitialLocation::GetArray is defined further down and is known here from its
    // declaration in the header. The result takes the place of the core's built-in TestLocation
    // entry.
    adapter.SetLocations(InterstitialLocation::GetArray(settings.interstitialLocationSettings));
    // The field name is passed along only for the error text. A value of 3000000000 gives
    // "interstitialGlobalCoolDown does not fit a 32-bit int: 3000000000". The times are checked
    // one after another, so when several are too large the message names the first one reached.
    adapter.SetGlobalCooldown(NarrowToInt(settings.interstitialGlobalCoolDown, "interstitialGlobalCoolDown"));
    adapter.SetStartDelay(NarrowToInt(settings.interstitialStartDelay, "interstitialStartDelay"));
    adapter.SetStartDelayFirst(
        NarrowToInt(settings.firstTimeInterstitialStartDelay, "firstTimeInterstitialStartDelay"));
    adapter.SetSplashSettings(splash);
    return adapter;
}

[[nodiscard]] ZRGameSettings::AdsRewardAds RewardAdsAdapter(const AdSettings& settings) {
    const RewardAdBlockerSettings& blocker = settings.rewardAdBlockerSettings;
    ZRGameSettings::AdsRewardAdBlockerSettings blockerAdapter;
    blockerAdapter.SetEnabled(blocker.enabled);
    blockerAdapter.SetDuration(blocker.duration);
    blockerAdapter.SetOvertimeToKill(blocker.overtimeToKill);
    blockerAdapter.SetRetryInterval(blocker.retryInterval);

    ZRGameSettings::AdsRewardAds adapter;
    // The only time in this area that needs narrowing; the blocker's times above are 64-bit on
    // both sides.
    adapter.SetInterstitialCoolDown(NarrowToInt(settings.rewardAdInterstitialCooldown, "rewardAdInterstitialCooldown"));
    adapter.SetBlockerSettings(blockerAdapter);
    return adapter;
}

// All eleven members are overwritten, so none of the core defaults, such as the 1750 ms autoplay
// delay, is left. A popup struct still at its initial values yields zeros and an empty colour.
[[nodiscard]] ZRGameSettings::AdsBreakPopup BreakPopupAdapter(const AdBreakPopupSettings& popup) {
    ZRGameSettings::AdsBreakPopup adapter;
    adapter.SetMinRewardAmountInt(popup.minRewardAmountInt);
    adapter.SetMinRewardAmountRV(popup.minRewardAmountRV);
    adapter.SetBackgroundTransparency(popup.backgroundTransparency);
    adapter.SetRewardPercentageInt(popup.rewardPercentageInt);
    adapter.SetRewardPercentageRV(popup.rewardPercentageRV);
    adapter.SetEnableRVOption(popup.enableRVOption);
    adapter.SetNoRewardOffered(popup.noRewardOffered);
    adapter.SetAutoplayIntAfterMs(popup.autoplayIntAfterMs);
    adapter.SetDelayUntilNoThanksMs(popup.delayUntilNoThanksMs);
    adapter.SetEnableCollectButton(popup.enableCollectButton);
    adapter.SetBackgroundColorHexCode(popup.backgroundColorHexCode);
    return adapter;
}

// Hands over five independent lists. Provider names are not checked or matched against each other,
// and a format may have an empty list.
[[nodiscard]] ZRGameSettings::AdsPlacementProviderWaterfall ProviderWaterfallAdapter(
    const AdPlacementProviderWaterfall& waterfall) {
    ZRGameSettings::AdsPlacementProviderWaterfall adapter;
    adapter.SetInterstitial(waterfall.interstitial);
    adapter.SetPlayable(waterfall.playable);
    adapter.SetReward(waterfall.reward);
    adapter.SetBanner(waterfall.banner);
    adapter.SetNative(waterfall.native);
    return adapter;
}

// The two numbers go straight across and the coefficients are converted one by one. The weights
// are not normalised or summed here.
[[nodiscard]] ZRGameSettings::AdsPlayerAdScore PlayerAdScoreAdapter(const PlayerAdScore& score) {
    ZRGameSettings::AdsPlayerAdScore adapter;
    adapter.SetMaxAdTimeCompensationMs(score.maxAdTimeCompensationMs);
    adapter.SetNoFillThresholdScaleFactor(score.noFillThresholdScaleFactor);
    adapter.SetCoefficients(Coefficient::GetArray(score.coefficients));
    return adapter;
}

}  // namespace

// The element adapters have internal linkage, so this member function is how code outside this
// source file reaches the location conversion.
std::vector<ZRGameSettings::AdsInterstitialLocation> InterstitialLocation::GetArray(
    const std::vector<InterstitialLocation>& array) {
    return ConvertEach(array, LocationAdapter);
}

std::vector<ZRGameSettings::AdsScoreCoeficient> Coefficient::GetArray(const std::vector<Coefficient>& array) {
    return ConvertEach(array, CoefficientAdapter);
}

std::vector<ZRGameSettings::AdsMAXPlatformAdUnity> AdTypes::GetArray(const std::vector<Waterfall>& array) {
    return ConvertEach(array, AdUnitAdapter);
}

// Builds the result in a local object and returns it only when every part is done. If a time is
// out of range, the exception leaves before the return and the caller gets no half-filled
// settings. The ad-unit waterfalls in adSettings.waterfallDataSettings are not part of this
// result; they go through GetMAXAdapter.
ZRGameSettings::Ads AdSettings::GetAdsAdapter(const AdSettings& adSettings,
                                              const AdPlacementProviderWaterfall& placementProvider) {
    ZRGameSettings::Ads adapter;
    adapter.SetInterstitials(InterstitialsAdapter(adSettings));
    adapter.SetRewardAds(RewardAdsAdapter(adSettings));
    adapter.SetBreakPopup(BreakPopupAdapter(adSettings.adBreakPopupSettings));
    // The provider order arrives as its own argument because AdSettings does not contain it.
    adapter.SetPlacementProviderWaterfall(ProviderWaterfallAdapter(placementProvider));
    adapter.SetPlayerAdScore(PlayerAdScoreAdapter(adSettings.playerAdScore));
    adapter.SetMediatorJsonMaxCount(adSettings.mediatorJsonMaxCount);
    adapter.SetEnableMetricAdaptiveAdSystem(adSettings.enableMetricAdaptiveAdSystem);
    adapter.SetShiftBannerCloseButtonPosition(adSettings.shiftBannerCloseButtonPosition);
    return adapter;
}

// Takes just the waterfall part, so a caller holding an AdSettings passes its
// waterfallDataSettings member. Six lists are converted in all: three ad formats on each of two
// platforms.
ZRGameSettings::AdsMediatorMAX AdSettings::GetMAXAdapter(const WaterfallDataSettings& waterfallDataSettings) {
    ZRGameSettings::AdsMAXWaterfallData data;
    data.SetEnableMultipleWaterfalls(waterfallDataSettings.enableMultipleWaterfalls);
    data.SetEnableWaterfallsShuffle(waterfallDataSettings.enableWaterfallsShuffle);
    data.SetAndroid(PlatformAdapter(waterfallDataSettings.android));
    data.SetIOS(PlatformAdapter(waterfallDataSettings.ios));

    ZRGameSettings::AdsMediatorMAX adapter;
    // The data object is complete before it is handed over; the adapter holds its own
    // WaterfallData member, so settings made on the local afterwards would not reach it.
    adapter.SetWaterfallData(data);
    return adapter;
}

// Both times are int in the backend struct and 64-bit in the core, so they widen without a check.
// The retry time gains its unit only in the core name and is not scaled.
ZRGameSettings::AdsMediatorCastrel AdSettingsCastrel::GetAdsMediatorCastrelAdapter(
    const AdSettingsCastrel& adSettingsCastrel) {
    ZRGameSettings::AdsMediatorCastrel adapter;
    adapter.SetAppIdAndroid(adSettingsCastrel.appIdAndroid);
    adapter.SetAppIdIOS(adSettingsCastrel.appIdiOS);
    adapter.SetBannerRefreshTimeInMs(adSettingsCastrel.bannerRefreshTimeInMS);
    adapter.SetRetryBannerAdsRequestTimeAfterLostBidInMs(adSettingsCastrel.retryBannerAdsRequestTimeAfterLostBid);
    return adapter;
}

// Regroups the keys: the backend's amazonSettings becomes the core's APS part, while the three
// application keys stay on the top level. There is no header-bidding set for China.
ZRGameSettings::AdMediatorIronsource AdSettingsIronSource::GetIronsourceAdapter(
    const AdSettingsIronSource& adSettings) {
    ZRGameSettings::AdsIronsourceAPSSettings headerBidding;
    headerBidding.SetIOS(HeaderBiddingAdapter(adSettings.amazonSettings.appIos));
    headerBidding.SetAndroid(HeaderBiddingAdapter(adSettings.amazonSettings.appAndroid));

    ZRGameSettings::AdMediatorIronsource adapter;
    adapter.SetAppKeyIos(adSettings.appKeyIos);
    adapter.SetAppKeyAndroid(adSettings.appKeyAndroid);
    adapter.SetAppKeyChina(adSettings.appKeyChina);
    adapter.SetAPS(headerBidding);
    return adapter;
}

}  // namespace ZRVorna
