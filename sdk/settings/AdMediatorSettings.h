/*
 * Holds the ad mediators' keys, waterfalls and timings as nested value classes whose strings and
 * lists start empty, flags false and times zero. Three roots stand side by side:
 * AdMediatorIronsource, AdsMediatorMAX and AdsMediatorCastrel. The converters in
 * BackendAdSettings.cpp fill the innermost objects first, pass each one to its parent's setter and
 * return the finished root. The classes carry no logic of their own, so a value arrives here
 * exactly as the converter passed it.
 */
#pragma once
// The ad-mediator keys of the core settings: the mediation SDK's application keys with the
// header-bidding keys per platform, the second mediator's waterfalls of ad units, and the third
// mediator's application ids and banner timings (milliseconds).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/SettingAccessors.h"

namespace ZRGameSettings {

// The header-bidding SDK's application key and its slot per ad format, on one platform.
class AdsIronsourceAPSPlatform {
    std::string appKey;
    std::string interstitialKey;
    std::string rewardKey;
    std::string bannerKey;

public:
    ZR_FIELDS(appKey, interstitialKey, rewardKey, bannerKey)
    ZR_SETTING(AppKey, appKey)
    ZR_SETTING(InterstitialKey, interstitialKey)
    ZR_SETTING(RewardKey, rewardKey)
    ZR_SETTING(BannerKey, bannerKey)
};

class AdsIronsourceAPSSettings {
    AdsIronsourceAPSPlatform iOS;
    AdsIronsourceAPSPlatform android;

public:
    ZR_FIELDS(iOS, android)
    ZR_SETTING(IOS, iOS)
    ZR_SETTING(Android, android)
};

// The mediator's own keys lie flat, one per platform plus one for China, while the header-bidding
// keys sit a level deeper in aps, which knows only iOS and Android.
class AdMediatorIronsource {
    AdsIronsourceAPSSettings aps;
    std::string appKeyIos;
    std::string appKeyAndroid;
    std::string appKeyChina;

public:
    ZR_FIELDS(aps, appKeyIos, appKeyAndroid, appKeyChina)
    ZR_SETTING(APS, aps)
    ZR_SETTING(AppKeyIos, appKeyIos)
    ZR_SETTING(AppKeyAndroid, appKeyAndroid)
    ZR_SETTING(AppKeyChina, appKeyChina)
};

class AdsMAXPlatformAdUnity {
    std::string adUnit;
    // Off until told otherwise: an entry that was given only its ad unit stays disabled.
    bool enabled = false;

public:
    ZR_FIELDS(adUnit, enabled)
    ZR_SETTING(AdUnit, adUnit)
    ZR_SETTING(Enabled, enabled)
};

class AdsMAXWaterfallPlatform {
    std::vector<AdsMAXPlatformAdUnity> interstitial;
    std::vector<AdsMAXPlatformAdUnity> reward;
    std::vector<AdsMAXPlatformAdUnity> banner;

public:
    ZR_FIELDS(interstitial, reward, banner)
    ZR_SETTING(Interstitial, interstitial)
    ZR_SETTING(Reward, reward)
    ZR_SETTING(Banner, banner)
};

class AdsMAXWaterfallData {
    // Both flags sit above the platform split, so one value covers iOS and Android alike.
    bool enableMultipleWaterfalls = false;
    bool enableWaterfallsShuffle = false;
    AdsMAXWaterfallPlatform iosPlatform;
    AdsMAXWaterfallPlatform androidPlatform;

public:
    // The accessor names differ from the members here: iosPlatform is set through SetIOS and
    // androidPlatform through SetAndroid, while this list uses the members' own names.
    ZR_FIELDS(enableMultipleWaterfalls, enableWaterfallsShuffle, iosPlatform, androidPlatform)
    ZR_SETTING(EnableMultipleWaterfalls, enableMultipleWaterfalls)
    ZR_SETTING(EnableWaterfallsShuffle, enableWaterfallsShuffle)
    ZR_SETTING(IOS, iosPlatform)
    ZR_SETTING(Android, androidPlatform)
};

class AdsMediatorMAX {
    AdsMAXWaterfallData waterfallData;

public:
    ZR_FIELDS(waterfallData)
    ZR_SETTING(WaterfallData, waterfallData)
};

class AdsMediatorCastrel {
    std::string appIdAndroid;
    std::string appIdIOS;
    std::int64_t bannerRefreshTimeInMs = 0;
    // Wider than the backend's int field of the same purpose, so the conversion widens and cannot
    // overflow.
    std::int64_t retryBannerAdsRequestTimeAfterLostBidInMs = 0;

public:
    ZR_FIELDS(appIdAndroid, appIdIOS, bannerRefreshTimeInMs, retryBannerAdsRequestTimeAfterLostBidInMs)
    ZR_SETTING(AppIdAndroid, appIdAndroid)
    ZR_SETTING(AppIdIOS, appIdIOS)
    ZR_SETTING(BannerRefreshTimeInMs, bannerRefreshTimeInMs)
    ZR_SETTING(RetryBannerAdsRequestTimeAfterLostBidInMs, retryBannerAdsRequestTimeAfterLostBidInMs)
};

}  // namespace ZRGameSettings
