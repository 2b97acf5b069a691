/*
 * Checks the ad settings the backend sends: the keys they are read from, their defaults, and their
 * conversion into the ZRGameSettings types. The adapter tests fill a settings object field by
 * field, convert it with a static adapter function and read the values back through the getters,
 * whose names often differ from the fields. Times are 64-bit on the backend side and narrowed to
 * int in the conversion, which throws when a value does not fit.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "sdk/settings/Backend/BackendAdSettings.h"
#include "tests/sdk/settings/ServerKeyExpectations.h"

namespace ZRVorna {
namespace {

using zrtest::KeysOf;

// Each entry gives the key in the JSON, the name of the field and a sample value, in that order.
TEST(BackendAdSettings, AWaterfallReadsItsAdUnitFromTheSnakeCaseKey) {
    zrtest::ExpectRemappedKeys<Waterfall>({{"ad_unit", "adUnit", "unit-1"}});
}

// Compares whole lists, so a missing, extra or moved key fails. Adding a field to one of these
// tables means adding its key here, in the same place.
TEST(BackendAdSettings, TablesListTheirKeysInOrder) {
    struct Case {
        std::vector<std::string> actual;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {KeysOf<AdSettings>(),
         {"adBreakPopupSettings", "splashInterstitialSettings", "bannerCountUpTime", "enableDoubleIntSystem",
          "enableMetricAdaptiveAdSystem", "firstTimeInterstitialStartDelay", "interstitialGlobalCoolDown",
          "interstitialLocationSettings", "interstitialStartDelay", "playerAdScore", "rectangularBannersEnabled",
          "regularBannersEnabled", "rewardAdBlockerSettings", "rewardAdInterstitialCooldown", "useMainWaterfallOnly",
          "waterfallDataSettings", "interstitialNoFillCooldownTimeMs", "mediatorJsonMaxCount",
          "shiftBannerCloseButtonPosition"}},
        {KeysOf<InterstitialLocation>(),
         {"location", "canShow", "cooldown", "probability", "enableAdBreakPopup", "impressionsThreshold",
          "noFillImpressionsThreshold"}},
        {KeysOf<AdPlacementProviderWaterfall>(), {"interstitial", "playable", "reward", "banner", "native"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Walks the generated table instead of naming each field, so a new flag that starts out on, or a
// new number that starts above zero, fails without a change to this test. Values of other kinds,
// such as nested areas and lists, are passed over.
TEST(BackendAdSettings, ANewAdSettingsHasOnlyRegularBannersOn) {
    AdSettings settings;
    for (const auto& [key, value] : settings.GenerateHashTable(false)) {
        if (const bool* on = value.As<bool>()) {
            EXPECT_EQ(*on, key == "regularBannersEnabled") << key;
        } else if (const auto* number = value.As<std::int64_t>()) {
            EXPECT_EQ(*number, 0) << key;
        }
    }
    // Checked on its own, because the loop would also pass if the key were missing from the table.
    EXPECT_TRUE(settings.regularBannersEnabled);
}

// The four times all differ, so an adapter that mixed up two of them would be caught.
TEST(BackendAdSettings, TheAdsAdapterCarriesTheBackendValues) {
    AdSettings settings;
    settings.interstitialGlobalCoolDown = 45000;
    settings.interstitialStartDelay = 30000;
    settings.firstTimeInterstitialStartDelay = 90000;
    settings.rewardAdInterstitialCooldown = 20000;
    settings.splashInterstitialSettings.showEveryXBoots = 3;
    settings.rewardAdBlockerSettings.enabled = false;
    settings.adBreakPopupSettings.backgroundColorHexCode = "#000000";
    settings.mediatorJsonMaxCount = 2000;
    InterstitialLocation location;
    location.location = "interstitial_after_scan";
    location.canShow = true;
    location.impressionsThreshold = {0.5f, 0.9f};
    settings.interstitialLocationSettings = {location};
    Coefficient coefficient;
    coefficient.metric = "session_time";
    coefficient.timeIntervalMs = 60000;
    settings.playerAdScore.coefficients = {coefficient};
    AdPlacementProviderWaterfall providers;
    // The provider waterfall is not part of AdSettings; it is passed to the adapter as a separate
    // argument.
    providers.reward = {"mediator", "in_house"};

    const ZRGameSettings::Ads ads = AdSettings::GetAdsAdapter(settings, providers);
    EXPECT_EQ(ads.Interstitials().GlobalCooldown(), 45000);
    EXPECT_EQ(ads.Interstitials().StartDelay(), 30000);
    // The field firstTimeInterstitialStartDelay arrives as StartDelayFirst.
    EXPECT_EQ(ads.Interstitials().StartDelayFirst(), 90000);
    EXPECT_EQ(ads.Interstitials().SplashSettings().ShowEveryXBoots(), 3);
    ASSERT_EQ(ads.Interstitials().Locations().size(), 1u);
    EXPECT_EQ(ads.Interstitials().Locations()[0].Location(), "interstitial_after_scan");
    EXPECT_TRUE(ads.Interstitials().Locations()[0].CanShow());
    EXPECT_EQ(ads.Interstitials().Locations()[0].ImpressionsThreshold(), (std::vector<float>{0.5f, 0.9f}));
    EXPECT_EQ(ads.RewardAds().InterstitialCoolDown(), 20000);
    EXPECT_FALSE(ads.RewardAds().BlockerSettings().Enabled());
    EXPECT_EQ(ads.BreakPopup().BackgroundColorHexCode(), "#000000");
    EXPECT_EQ(ads.PlacementProviderWaterfall().Reward(), providers.reward);
    ASSERT_EQ(ads.PlayerAdScore().Coefficients().size(), 1u);
    // The field is timeIntervalMs; the getter drops the unit, but the value is still in
    // milliseconds: 60000 stays 60000.
    EXPECT_EQ(ads.PlayerAdScore().Coefficients()[0].TimeInterval(), 60000);
    EXPECT_EQ(ads.MediatorJsonMaxCount(), 2000);
}

// Tries both sides of the int limit for each narrowed time: 2147483647 converts, 2147483648 throws
// OverflowException. A silent narrowing would typically turn the second into a negative time.
TEST(BackendAdSettings, ATimeBeyondTheCoreAreasIntRangeFailsTheConversion) {
    // One setter per field, so that a single loop can test them one at a time. A time that gets
    // narrowed in the adapter later on belongs in this list.
    const std::vector<std::function<void(AdSettings&, std::int64_t)>> narrowedTimes{
        [](AdSettings& s, std::int64_t v) { s.interstitialGlobalCoolDown = v; },
        [](AdSettings& s, std::int64_t v) { s.interstitialStartDelay = v; },
        [](AdSettings& s, std::int64_t v) { s.firstTimeInterstitialStartDelay = v; },
        [](AdSettings& s, std::int64_t v) { s.rewardAdInterstitialCooldown = v; },
    };
    for (const auto& setTime : narrowedTimes) {
        // A fresh object each round; otherwise the oversized value of the previous field would
        // still be there and cause the throw.
        AdSettings settings;
        setTime(settings, std::int64_t{2'147'483'647});
        EXPECT_NO_THROW(static_cast<void>(AdSettings::GetAdsAdapter(settings, {})));
        setTime(settings, std::int64_t{2'147'483'648});
        EXPECT_THROW(static_cast<void>(AdSettings::GetAdsAdapter(settings, {})), ZRCore::OverflowException);
    }
}

// Converts the settings of three mediators. Where they are split by platform, one side is filled
// and the other is checked to be empty, so values that land on the wrong platform show up.
TEST(BackendAdSettings, MediatorAdaptersCarryTheWaterfallsAndKeysPerPlatform) {
    WaterfallDataSettings waterfalls;
    waterfalls.enableWaterfallsShuffle = true;
    Waterfall unit;
    unit.adUnit = "unit-a";
    unit.enable = true;
    waterfalls.android.banner = {unit};
    const ZRGameSettings::AdsMediatorMAX max = AdSettings::GetMAXAdapter(waterfalls);
    EXPECT_TRUE(max.WaterfallData().EnableWaterfallsShuffle());
    ASSERT_EQ(max.WaterfallData().Android().Banner().size(), 1u);
    EXPECT_EQ(max.WaterfallData().Android().Banner()[0].AdUnit(), "unit-a");
    EXPECT_TRUE(max.WaterfallData().Android().Banner()[0].Enabled());
    // The unit was added for Android alone.
    EXPECT_TRUE(max.WaterfallData().IOS().Banner().empty());

    AdSettingsIronSource ironSource;
    ironSource.appKeyChina = "china-key";
    ironSource.amazonSettings.appIos.rewardKey = "ios-reward";
    const ZRGameSettings::AdMediatorIronsource mediator = AdSettingsIronSource::GetIronsourceAdapter(ironSource);
    EXPECT_EQ(mediator.AppKeyChina(), "china-key");
    EXPECT_EQ(mediator.APS().IOS().RewardKey(), "ios-reward");
    // The key was set for iOS alone, so Android keeps the empty default.
    EXPECT_EQ(mediator.APS().Android().RewardKey(), "");

    AdSettingsCastrel castrel;
    castrel.appIdiOS = "ios-app";
    castrel.retryBannerAdsRequestTimeAfterLostBid = 1500;
    const ZRGameSettings::AdsMediatorCastrel inHouse = AdSettingsCastrel::GetAdsMediatorCastrelAdapter(castrel);
    EXPECT_EQ(inHouse.AppIdIOS(), "ios-app");
    // The getter adds the unit that the field name leaves out; the number is passed on unscaled.
    EXPECT_EQ(inHouse.RetryBannerAdsRequestTimeAfterLostBidInMs(), 1500);
}

}  // namespace
}  // namespace ZRVorna
