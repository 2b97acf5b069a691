/*
 * Checks the backend settings of the services around the game, such as attribution, cross
 * promotion, consent, ratings and push notifications. It covers the JSON keys, the defaults of new
 * objects, parsing over those defaults, and the adapters that convert each area into its
 * ZRGameSettings type. The key helpers come from ServerKeyExpectations.h and are shared with the
 * other backend settings tests.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/settings/Backend/BackendServiceSettings.h"
#include "tests/sdk/settings/ServerKeyExpectations.h"

namespace ZRVorna {
namespace {

using ZRCore::Utils::JsonArray;
using zrtest::ExpectRemappedKeys;
using zrtest::KeysOf;
using zrtest::Written;

// In each entry the JSON key comes first and the field name second. The two can be nearly alike:
// customEventsSettings is the key, customEventSettings the field. Mixing them up would leave the
// field at its default.
TEST(BackendServiceSettings, AreasReadTheirRenamedKeysIntoTheirFields) {
    const JsonArray events{
        Written<CustomEventSettings>({{"eventName", "level_achieved"}, {"eventValues", JsonArray{5, 10}}})};
    ExpectRemappedKeys<AppsFlyerAttributionSettings>({{"customEventsSettings", "customEventSettings", events}});
    ExpectRemappedKeys<FacebookSettings>(
        {{"facebookCustomEventSettings", "customEvents",
          JsonArray{Written<FacebookCustomEventSettings>({{"eventName", "level_achieved"}, {"enabled", true}})}}});
    ExpectRemappedKeys<CrossPromotionSettings>(
        {{"imageBackupDisplayTime", "ambientImageBackupDisplayTime", std::int64_t{4000}}});
}

// The order counts as well as the names. PushNotificationSettings is listed with no keys at all,
// so adding its first one fails here.
TEST(BackendServiceSettings, TablesListTheirKeysInOrder) {
    struct Case {
        std::vector<std::string> actual;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {KeysOf<AppsFlyerAttributionSettings>(),
         {"systemDisableAfterHours", "averageRVAdRevenue", "averageIntAdRevenue", "sendDataToAppsFlyer",
          "customEventsSettings", "sendRevenueToAppsFlyer", "idleThresholdSeconds"}},
        {KeysOf<CrossPromotionSettings>(), {"maxAdDownloadTime", "imageBackupDisplayTime", "videoCacheExpireTime"}},
        {KeysOf<ZRIDFASettings>(),
         {"delayGDPRshow", "enabled", "softForceAccept", "showSoftMessage", "useZarrowStyleOnSoft", "showOnOldOS"}},
        {KeysOf<PushNotificationSettings>(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// These values apply when the backend leaves a key out, so changing one changes how the game
// behaves without any answer from the server.
TEST(BackendServiceSettings, NewAreasCarryTheirDefaults) {
    const std::vector<std::string> consentCountries{"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                    "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                                    "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    // Compared in order, so the same 29 countries in another order would fail.
    EXPECT_EQ(GDPR{}.euCountries, consentCountries);
    EXPECT_EQ(RatingsSettings{}.ratingReviewThreshold, 4);
    EXPECT_EQ(RatingsSettings{}.showAfterXGames, 2);
    EXPECT_EQ(GameCoreSettings{}.timeoutOnSubsequentBoots, 1000);
    EXPECT_EQ(MutationHistorySettings{}.defaultTimeOut, 10);
    EXPECT_EQ(MutationHistorySettings{}.defaultPositiveMutationsCount, 10);

    ZRIDFASettings idfa;
    // Every value in the table must be a boolean, true except for delayGDPRshow. A new key of
    // another type or with another default fails.
    for (const auto& [key, value] : idfa.GenerateHashTable(false))
        EXPECT_EQ(value, ZRCore::Utils::JsonValue(key != "delayGDPRshow")) << key;
}

// The parsed list takes the place of the default one and is not added to it: 29 countries become
// exactly 2.
TEST(BackendServiceSettings, AnAnswerReplacesTheDefaultConsentCountries) {
    GDPR gdpr;
    gdpr.ParseResponse({{"euCountries", JsonArray{"DE", "FR"}}}, true);
    EXPECT_EQ(gdpr.euCountries, (std::vector<std::string>{"DE", "FR"}));
}

// Sets values through the backend's field names and reads them through the getters of the
// converted types, for instance sendRevenueToAppsFlyer as SendRevenueData.
TEST(BackendServiceSettings, AdaptersCarryRenamedValuesUnderTheirCoreNames) {
    AppsFlyerAttributionSettings attribution;
    attribution.sendRevenueToAppsFlyer = true;
    CustomEventSettings event;
    event.eventName = "level_achieved";
    event.eventValues = {5, 10};
    attribution.customEventSettings = {event};
    const ZRGameSettings::AppsFlyer appsFlyer = AppsFlyerAttributionSettings::GetAppsFlyerAdapter(attribution);
    EXPECT_TRUE(appsFlyer.SendRevenueData());
    ASSERT_EQ(appsFlyer.CustomEvents().size(), 1u);
    EXPECT_EQ(appsFlyer.CustomEvents()[0].EventName(), "level_achieved");
    EXPECT_EQ(appsFlyer.CustomEvents()[0].EventValues(), (std::vector<int>{5, 10}));

    XPromoSettings xPromo;
    xPromo.enableXPromo = true;
    // The cooldown and the timer get different values, so swapping them in the adapter would show.
    xPromo.xPromoNoFillCooldown = 7000;
    xPromo.xPromoPredictRequestTimer = 9000;
    const ZRGameSettings::XPromo xPromoAdapter = XPromoSettings::GetAdapter(xPromo);
    EXPECT_TRUE(xPromoAdapter.Enable());
    EXPECT_EQ(xPromoAdapter.NoFillCooldown(), 7000);
    EXPECT_EQ(xPromoAdapter.PredictRequestTimer(), 9000);

    HuqSettings huq;
    huq.initialiseHuqSDK = true;
    EXPECT_TRUE(HuqSettings::GetHuqAdapter(huq).Enabled());

    PushNotificationInfo info;
    // 24 hours in milliseconds.
    info.timeInMilliSeconds = 86'400'000;
    info.messageId = "daily";
    // The adapter takes the list of messages and not a PushNotificationSettings object.
    const ZRGameSettings::PushNotifications notifications =
        PushNotificationSettings::GetPushNotificationsAdapter({info});
    ASSERT_EQ(notifications.Messages().size(), 1u);
    EXPECT_EQ(notifications.Messages()[0].TimeMS(), 86'400'000);
    EXPECT_EQ(notifications.Messages()[0].MessageId(), "daily");
}

// A rating area is built from two backend areas: the switch and the thresholds come from
// RatingsSettings, the store addresses from Links.
TEST(BackendServiceSettings, TheRatingAdapterTakesTheStoreLinksFromTheLinks) {
    RatingsSettings ratings;
    ratings.enabled = true;
    Links links;
    links.appstoreAndroidURL = "https://store.example/android";
    links.appstoreIOSURL = "https://store.example/ios";
    const ZRGameSettings::Rating rating = RatingsSettings::GetRatingAdapter(ratings, links);
    EXPECT_TRUE(rating.Enabled());
    // Neither number was set above, so this also shows that the defaults 4 and 2 pass through the
    // adapter.
    EXPECT_EQ(rating.RatingReviewThreshold(), 4);
    EXPECT_EQ(rating.ShowAfterXGames(), 2);
    EXPECT_EQ(rating.AppstoreAndroidURL(), links.appstoreAndroidURL);
    EXPECT_EQ(rating.AppstoreIOSURL(), links.appstoreIOSURL);
}

}  // namespace
}  // namespace ZRVorna
