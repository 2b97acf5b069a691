/*
 * Declares the records that the service areas of the backend document are read into, with defaults
 * that stand before a server value arrives. Areas whose keys match their members list them once in
 * ZR_SERVER_FIELDS; the others list members in ZR_FIELDS and pair them with keys in
 * ZR_SERVER_KEYS. The converters are static and take the backend record by const reference, so
 * they keep no state and can run in any order. Two of them need more than their own area: the
 * rating converter also takes the links, and the push converter takes the notification list.
 */
#pragma once
// The SDK-service areas of the backend settings document other than ads. Server keys equal the
// field names unless a key table names another. Times are milliseconds unless a name gives the unit.
// The static converters build the matching areas of the core settings, the form in which the
// services read them; a field a converter does not name is not carried over.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/ServiceSettings.h"

namespace ZRVorna {

// The analytics upload.
struct FirehoseSettings : ZRServer::Requests::ServerObject<FirehoseSettings> {
    bool enabled = false;
    int countToSend = 0;
    std::string apiEndPoint;
    bool debugMode = false;

    // One list serves as both field table and key table. Renaming a member therefore changes the
    // server key it is read from, and a new member has to be added here to get a key.
    ZR_SERVER_FIELDS(enabled, countToSend, apiEndPoint, debugMode)

    [[nodiscard]] static ZRGameSettings::Analytics GetAnalyticsAdapter(const FirehoseSettings& settings);
};

// One entry of AppsFlyerAttributionSettings::customEventSettings. Each event carries its own
// switch and its own list of whole numbers; GetArray turns the whole list into its core form.
struct CustomEventSettings : ZRServer::Requests::ServerObject<CustomEventSettings> {
    std::string eventName;
    bool enabled = false;
    std::vector<int> eventValues;

    ZR_SERVER_FIELDS(eventName, enabled, eventValues)

    // Empty for no events.
    [[nodiscard]] static std::vector<ZRGameSettings::AppsFlyerCustomEvents> GetArray(
        const std::vector<CustomEventSettings>& array);
};

// Two members depart from the millisecond rule, as their names say: a value of 2 means 7,200,000
// ms in systemDisableAfterHours but 2,000 ms in idleThresholdSeconds.
struct AppsFlyerAttributionSettings : ZRServer::Requests::ServerObject<AppsFlyerAttributionSettings> {
    int systemDisableAfterHours = 0;
    float averageRVAdRevenue = 0.0f;
    float averageIntAdRevenue = 0.0f;
    bool sendDataToAppsFlyer = false;
    std::vector<CustomEventSettings> customEventSettings;
    bool sendRevenueToAppsFlyer = false;
    int idleThresholdSeconds = 0;

    // The key table is written out because one pair differs: customEventSettings is read from
    // "customEventsSettings", with a further s. Making the two spellings agree would stop the
    // events from being found. The other six keys equal their members, but still need their pairs
    // here.
    ZR_FIELDS(systemDisableAfterHours, averageRVAdRevenue, averageIntAdRevenue, sendDataToAppsFlyer,
              customEventSettings, sendRevenueToAppsFlyer, idleThresholdSeconds)
    ZR_SERVER_KEYS(("systemDisableAfterHours", systemDisableAfterHours), ("averageRVAdRevenue", averageRVAdRevenue),
                   ("averageIntAdRevenue", averageIntAdRevenue), ("sendDataToAppsFlyer", sendDataToAppsFlyer),
                   ("customEventsSettings", customEventSettings), ("sendRevenueToAppsFlyer", sendRevenueToAppsFlyer),
                   ("idleThresholdSeconds", idleThresholdSeconds))

    [[nodiscard]] static ZRGameSettings::AppsFlyer GetAppsFlyerAdapter(const AppsFlyerAttributionSettings& settings);
};

// Has the same three fields as CustomEventSettings but is a separate type without a converter, so
// a list of these cannot be handed to CustomEventSettings::GetArray.
struct FacebookCustomEventSettings : ZRServer::Requests::ServerObject<FacebookCustomEventSettings> {
    std::string eventName;
    bool enabled = false;
    std::vector<int> eventValues;

    ZR_SERVER_FIELDS(eventName, enabled, eventValues)
};

// The social SDK's custom events.
struct FacebookSettings : ZRServer::Requests::ServerObject<FacebookSettings> {
    std::vector<FacebookCustomEventSettings> customEvents;

    // The server key is longer than the member name, hence the separate key table.
    ZR_FIELDS(customEvents)
    ZR_SERVER_KEYS(("facebookCustomEventSettings", customEvents))
};

// The pop-up that asks for a connection.
struct ForceConnectionSettings : ZRServer::Requests::ServerObject<ForceConnectionSettings> {
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 0;
    bool enabled = false;

    ZR_SERVER_FIELDS(showAfterXBoots, showAfterXSessions, showAfterXGames, enabled)

    [[nodiscard]] static ZRGameSettings::Connectivity GetConnectivityAdapter(
        const ForceConnectionSettings& forceConnectionSettings);
};

// The tracking-permission prompt.
struct ZRIDFASettings : ZRServer::Requests::ServerObject<ZRIDFASettings> {
    // The defaults leave this prompt on: every flag except delayGDPRshow starts as true, so
    // turning the prompt off takes an explicit false for enabled.
    bool delayGDPRshow = false;
    bool enabled = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useZarrowStyleOnSoft = true;
    bool showOnOldOS = true;

    ZR_SERVER_FIELDS(delayGDPRshow, enabled, softForceAccept, showSoftMessage, useZarrowStyleOnSoft, showOnOldOS)

    [[nodiscard]] static ZRGameSettings::IDFA GetIdfaAdapter(const ZRIDFASettings& settings);
};

// Store and publishing links.
struct Links : ZRServer::Requests::ServerObject<Links> {
    // One store address for each platform. RatingsSettings::GetRatingAdapter receives this whole
    // record as well, so a change to these members also touches the rating area.
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI;

    ZR_SERVER_FIELDS(appstoreIOSURL, appstoreAndroidURL, publishingLink, publishingBannerURI)
};

// One scheduled local notification.
struct PushNotificationInfo : ZRServer::Requests::ServerObject<PushNotificationInfo> {
    // A signed 32-bit count of milliseconds ends at 2,147,483,647, just under 25 days; the 64-bit
    // type lets a notification lie further ahead.
    std::int64_t timeInMilliSeconds = 0;
    std::string title;
    std::string message;
    std::string messageId;

    ZR_SERVER_FIELDS(timeInMilliSeconds, title, message, messageId)

    // Empty for no messages.
    [[nodiscard]] static std::vector<ZRGameSettings::PushNotificationsMessage> GetArray(
        const std::vector<PushNotificationInfo>& array);
};

// Holds nothing, and its key table is empty: the messages are the document's pushNotificationInfos.
struct PushNotificationSettings : ZRServer::Requests::ServerObject<PushNotificationSettings> {
    // Takes the place of the key macros used by the sibling structs. It leaves the builder
    // untouched, so no server value is ever mapped into this type.
    static void AddMappings(ZRServer::Server::MappingBuilder&) noexcept {}

    // The messages are the document's pushNotificationInfos.
    [[nodiscard]] static ZRGameSettings::PushNotifications GetPushNotificationsAdapter(
        const std::vector<PushNotificationInfo>& notifications);
};

// Has no converter of its own, unlike XPromoSettings, so this record alone builds no core area.
// All three values are durations in milliseconds.
struct CrossPromotionSettings : ZRServer::Requests::ServerObject<CrossPromotionSettings> {
    std::int64_t maxAdDownloadTime = 0;
    std::int64_t ambientImageBackupDisplayTime = 0;
    std::int64_t videoCacheExpireTime = 0;

    // ambientImageBackupDisplayTime is read from the shorter key "imageBackupDisplayTime"; the
    // other two keys equal their members.
    ZR_FIELDS(maxAdDownloadTime, ambientImageBackupDisplayTime, videoCacheExpireTime)
    ZR_SERVER_KEYS(("maxAdDownloadTime", maxAdDownloadTime), ("imageBackupDisplayTime", ambientImageBackupDisplayTime),
                   ("videoCacheExpireTime", videoCacheExpireTime))
};

// The default timeout of 1000 is one second under the millisecond rule.
struct GameCoreSettings : ZRServer::Requests::ServerObject<GameCoreSettings> {
    // The maximum loading time on every boot after the first.
    std::int64_t timeoutOnSubsequentBoots = 1000;
    bool enableBankAnalytics = false;

    ZR_SERVER_FIELDS(timeoutOnSubsequentBoots, enableBankAnalytics)

    [[nodiscard]] static ZRGameSettings::GameCore GetGameCoreAdapter(const GameCoreSettings& gameCoreSettings);
};

// The player survey.
struct SurveyGameSettings : ZRServer::Requests::ServerObject<SurveyGameSettings> {
    bool enabled = false;
    std::string surveyUrl;
    int timesToShowSurvey = 0;
    // The first showing and the repeats each have one count in boots and one in games, so a change
    // to one pair leaves the other as it was.
    int firstShowAfterXBoots = 0;
    int firstShowAfterXGames = 0;
    int loopShowAfterXBoots = 0;
    int loopShowAfterXGames = 0;

    ZR_SERVER_FIELDS(enabled, surveyUrl, timesToShowSurvey, firstShowAfterXBoots, firstShowAfterXGames,
                     loopShowAfterXBoots, loopShowAfterXGames)

    [[nodiscard]] static ZRGameSettings::Survey GetSurveyAdapter(const SurveyGameSettings& surveyGameSettings);
};

// Privacy consent.
struct GDPR : ZRServer::Requests::ServerObject<GDPR> {
    // The switch is separate from the list: by default consent is off although 29 country codes
    // are already filled in. Despite its name, the list is not limited to EU members, as GB and CH
    // are in it.
    bool enabled = false;
    // The countries where consent is asked.
    std::vector<std::string> euCountries{"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                         "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                         "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    std::string privacyPolicyLink;
    std::string termsAndConditionsLink;

    ZR_SERVER_FIELDS(enabled, euCountries, privacyPolicyLink, termsAndConditionsLink)

    [[nodiscard]] static ZRGameSettings::GDPR GetGDPRAdapter(const GDPR& gdpr);
};

// The location-data SDK.
struct HuqSettings : ZRServer::Requests::ServerObject<HuqSettings> {
    // By default the SDK is not to be initialised and no country is listed.
    bool initialiseHuqSDK = false;
    std::vector<std::string> huqCountries;

    ZR_SERVER_FIELDS(initialiseHuqSDK, huqCountries)

    [[nodiscard]] static ZRGameSettings::Huq GetHuqAdapter(const HuqSettings& settings);
};

// The currency ledger.
struct MutationHistorySettings : ZRServer::Requests::ServerObject<MutationHistorySettings> {
    // This area has no converter, so its values stay in the backend form.
    int defaultTimeOut = 10;
    int defaultPositiveMutationsCount = 10;

    ZR_SERVER_FIELDS(defaultTimeOut, defaultPositiveMutationsCount)
};

// The rating prompt.
struct RatingsSettings : ZRServer::Requests::ServerObject<RatingsSettings> {
    // Off by default, but with the threshold at 4 and the game count at 2, so enabled is the one
    // value that has to change to switch the prompt on.
    bool enabled = false;
    bool native = false;
    int ratingReviewThreshold = 4;
    int showAfterXGames = 2;

    ZR_SERVER_FIELDS(enabled, native, ratingReviewThreshold, showAfterXGames)

    // The store links come from the document's links.
    [[nodiscard]] static ZRGameSettings::Rating GetRatingAdapter(const RatingsSettings& settings, const Links& links);
};

struct WebImageSettings : ZRServer::Requests::ServerObject<WebImageSettings> {
    // In milliseconds, so one day is 86,400,000.
    std::int64_t imageCacheTimeout = 0;

    ZR_SERVER_FIELDS(imageCacheTimeout)
};

// Cross-promotion ads.
struct XPromoSettings : ZRServer::Requests::ServerObject<XPromoSettings> {
    std::string privacyURL;
    // Held in an int, unlike the two 64-bit times at the end of the struct, so as milliseconds it
    // cannot exceed about 24.8 days.
    int testingAdsResetTime = 0;
    int systemMemorySize = 0;
    std::string systemVersion;
    std::string appstoreWebsiteUserAgent;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enableXPromo = false;
    bool enableLowEndDeviceSupportTest = false;
    float testingAdProbabilityMargin = 0.0f;
    float testingAdExclusiveProbability = 0.0f;
    bool useAdExclusiveFlag = false;
    // Both times are in milliseconds: a cooldown of 30 seconds is 30,000.
    std::int64_t xPromoNoFillCooldown = 0;
    std::int64_t xPromoPredictRequestTimer = 0;

    ZR_SERVER_FIELDS(privacyURL, testingAdsResetTime, systemMemorySize, systemVersion, appstoreWebsiteUserAgent,
                     interstitialNoFillAllowed, rewardNoFillAllowed, onlyNoFillMode, simulationMode, enableXPromo,
                     enableLowEndDeviceSupportTest, testingAdProbabilityMargin, testingAdExclusiveProbability,
                     useAdExclusiveFlag, xPromoNoFillCooldown, xPromoPredictRequestTimer)

    [[nodiscard]] static ZRGameSettings::XPromo GetAdapter(const XPromoSettings& xPromoSettings);
};

}  // namespace ZRVorna
