/*
 * Converts the backend's non-ad service areas, from analytics and attribution to consent, surveys,
 * ratings and cross-promotion, into their core settings classes. The static methods share one
 * pattern: create a core object, set its members from the struct passed in and return it. Lists of
 * events and push messages go through ConvertEach with an element adapter from the unnamed
 * namespace. The converters keep no state and do not call each other except for the two GetArray
 * methods, so they can run in any order. No value is range-checked or defaulted here.
 */
#include "sdk/settings/Backend/BackendServiceSettings.h"

#include "sdk/settings/Backend/ConvertEach.h"

namespace ZRVorna {

namespace {

// Used as the element function of CustomEventSettings::GetArray. A disabled event is converted as
// well and carries its flag along, so leaving it out is up to the reader of the list.
[[nodiscard]] ZRGameSettings::AppsFlyerCustomEvents CustomEventAdapter(const CustomEventSettings& event) {
    ZRGameSettings::AppsFlyerCustomEvents adapter;
    adapter.SetEnabled(event.enabled);
    adapter.SetEventName(event.eventName);
    adapter.SetEventValues(event.eventValues);
    return adapter;
}

[[nodiscard]] ZRGameSettings::PushNotificationsMessage MessageAdapter(const PushNotificationInfo& info) {
    ZRGameSettings::PushNotificationsMessage adapter;
    adapter.SetMessage(info.message);
    adapter.SetMessageId(info.messageId);
    adapter.SetTitle(info.title);
    // The source field names its unit in full and the core shortens it to MS; the number is the
    // same, so 5000 stays 5000.
    adapter.SetTimeMS(info.timeInMilliSeconds);
    return adapter;
}

}  // namespace

// The target type is called Analytics, not after the delivery service as the backend struct is, so
// core code reads these values without knowing the backend's name for them.
ZRGameSettings::Analytics FirehoseSettings::GetAnalyticsAdapter(const FirehoseSettings& settings) {
    ZRGameSettings::Analytics adapter;
    adapter.SetDebugMode(settings.debugMode);
    adapter.SetApiEndPoint(settings.apiEndPoint);
    adapter.SetCountToSend(settings.countToSend);
    return adapter;
}

// ConvertEach receives the list and the adapter, which keeps the loop out of this method.
std::vector<ZRGameSettings::AppsFlyerCustomEvents> CustomEventSettings::GetArray(
    const std::vector<CustomEventSettings>& array) {
    return ConvertEach(array, CustomEventAdapter);
}

ZRGameSettings::AppsFlyer AppsFlyerAttributionSettings::GetAppsFlyerAdapter(
    const AppsFlyerAttributionSettings& settings) {
    ZRGameSettings::AppsFlyer adapter;
    // The two time settings here use different units: the idle threshold is in seconds and the
    // disable limit below is in hours. Neither is converted, so a reader of the core object must
    // keep them apart.
    adapter.SetIdleThresholdSeconds(settings.idleThresholdSeconds);
    adapter.SetSendRevenueData(settings.sendRevenueToAppsFlyer);
    adapter.SetSystemDisableAfterHours(settings.systemDisableAfterHours);
    // Calls the list converter above, so the event list takes the same path whether it is
    // converted alone or as part of this area.
    adapter.SetCustomEvents(CustomEventSettings::GetArray(settings.customEventSettings));
    return adapter;
}

// Wraps flat backend fields into a nested object: the backend has one struct for the
// forced-connection rules, while the core holds them as the pop-up part of Connectivity. The
// pop-up is filled completely before it is handed over.
ZRGameSettings::Connectivity ForceConnectionSettings::GetConnectivityAdapter(
    const ForceConnectionSettings& forceConnectionSettings) {
    ZRGameSettings::ForceConnectionPopup popup;
    popup.SetEnabled(forceConnectionSettings.enabled);
    // Boots, sessions and games are three separate counters. All three are passed on, and how they
    // combine is not decided here.
    popup.SetShowAfterXBoots(forceConnectionSettings.showAfterXBoots);
    popup.SetShowAfterXSessions(forceConnectionSettings.showAfterXSessions);
    popup.SetShowAfterXGames(forceConnectionSettings.showAfterXGames);

    ZRGameSettings::Connectivity adapter;
    adapter.SetForceConnectionPopup(popup);
    return adapter;
}

// Passes five independent flags on as they are. A combination such as softForceAccept without
// showSoftMessage is neither rejected nor corrected.
ZRGameSettings::IDFA ZRIDFASettings::GetIdfaAdapter(const ZRIDFASettings& settings) {
    ZRGameSettings::IDFA adapter;
    adapter.SetEnabled(settings.enabled);
    adapter.SetShowSoftMessage(settings.showSoftMessage);
    adapter.SetSoftForceAccept(settings.softForceAccept);
    adapter.SetShowOnOldOS(settings.showOnOldOS);
    adapter.SetUseZarrowStyleOnSoft(settings.useZarrowStyleOnSoft);
    return adapter;
}

std::vector<ZRGameSettings::PushNotificationsMessage> PushNotificationInfo::GetArray(
    const std::vector<PushNotificationInfo>& array) {
    return ConvertEach(array, MessageAdapter);
}

// Takes the bare list of messages instead of a PushNotificationSettings object, so the caller has
// to pass the list itself.
ZRGameSettings::PushNotifications PushNotificationSettings::GetPushNotificationsAdapter(
    const std::vector<PushNotificationInfo>& notifications) {
    ZRGameSettings::PushNotifications adapter;
    adapter.SetMessages(PushNotificationInfo::GetArray(notifications));
    return adapter;
}

// Passes on two unrelated values, an analytics switch and a boot timeout. The timeout keeps the
// backend's number and unit.
ZRGameSettings::GameCore GameCoreSettings::GetGameCoreAdapter(const GameCoreSettings& gameCoreSettings) {
    ZRGameSettings::GameCore adapter;
    adapter.SetEnableBankAnalytics(gameCoreSettings.enableBankAnalytics);
    adapter.SetTimeoutOnSubsequentBoots(gameCoreSettings.timeoutOnSubsequentBoots);
    return adapter;
}

// The first and the loop limits are separate pairs, each counted in boots and in games. They are
// easy to swap when editing, as the four names differ in one or two words only.
ZRGameSettings::Survey SurveyGameSettings::GetSurveyAdapter(const SurveyGameSettings& surveyGameSettings) {
    ZRGameSettings::Survey adapter;
    adapter.SetEnabled(surveyGameSettings.enabled);
    adapter.SetSurveyUrl(surveyGameSettings.surveyUrl);
    adapter.SetTimesToShowSurvey(surveyGameSettings.timesToShowSurvey);
    adapter.SetFirstShowAfterXBoots(surveyGameSettings.firstShowAfterXBoots);
    adapter.SetFirstShowAfterXGames(surveyGameSettings.firstShowAfterXGames);
    adapter.SetLoopShowAfterXBoots(surveyGameSettings.loopShowAfterXBoots);
    adapter.SetLoopShowAfterXGames(surveyGameSettings.loopShowAfterXGames);
    return adapter;
}

// The backend struct and the core class are both called GDPR. Inside this method the plain name
// means the backend one, so the core type has to be written with its namespace; without it,
// adapter would be declared as the source type.
ZRGameSettings::GDPR GDPR::GetGDPRAdapter(const GDPR& gdpr) {
    ZRGameSettings::GDPR adapter;
    adapter.SetPrivacyPolicyLink(gdpr.privacyPolicyLink);
    adapter.SetEuCountries(gdpr.euCountries);
    adapter.SetTermsAndConditionsLink(gdpr.termsAndConditionsLink);
    return adapter;
}

ZRGameSettings::Huq HuqSettings::GetHuqAdapter(const HuqSettings& settings) {
    ZRGameSettings::Huq adapter;
    // The backend names this switch after the SDK start-up it controls; the core uses the plain
    // enabled flag that its other areas have.
    adapter.SetEnabled(settings.initialiseHuqSDK);
    adapter.SetHuqCountries(settings.huqCountries);
    return adapter;
}

// Merges two backend structs into one core area: the show rules come from settings and the two
// store addresses from links. A caller must supply both, as the addresses are not part of
// RatingsSettings.
ZRGameSettings::Rating RatingsSettings::GetRatingAdapter(const RatingsSettings& settings, const Links& links) {
    ZRGameSettings::Rating adapter;
    adapter.SetEnabled(settings.enabled);
    adapter.SetNative(settings.native);
    adapter.SetRatingReviewThreshold(settings.ratingReviewThreshold);
    adapter.SetShowAfterXGames(settings.showAfterXGames);
    adapter.SetAppstoreAndroidURL(links.appstoreAndroidURL);
    adapter.SetAppstoreIOSURL(links.appstoreIOSURL);
    return adapter;
}

// Mostly a one-to-one transfer under the same names. The exceptions are enableXPromo, which
// becomes Enable, and the two fields whose xPromo prefix is dropped. When adding a field, add its
// setter call here too, since nothing else in this method would carry it over.
ZRGameSettings::XPromo XPromoSettings::GetAdapter(const XPromoSettings& xPromoSettings) {
    ZRGameSettings::XPromo adapter;
    adapter.SetPrivacyURL(xPromoSettings.privacyURL);
    adapter.SetTestingAdsResetTime(xPromoSettings.testingAdsResetTime);
    adapter.SetSystemMemorySize(xPromoSettings.systemMemorySize);
    adapter.SetSystemVersion(xPromoSettings.systemVersion);
    adapter.SetAppstoreWebsiteUserAgent(xPromoSettings.appstoreWebsiteUserAgent);
    adapter.SetInterstitialNoFillAllowed(xPromoSettings.interstitialNoFillAllowed);
    adapter.SetRewardNoFillAllowed(xPromoSettings.rewardNoFillAllowed);
    adapter.SetOnlyNoFillMode(xPromoSettings.onlyNoFillMode);
    adapter.SetSimulationMode(xPromoSettings.simulationMode);
    adapter.SetEnable(xPromoSettings.enableXPromo);
    adapter.SetEnableLowEndDeviceSupportTest(xPromoSettings.enableLowEndDeviceSupportTest);
    // The margin and the exclusive probability on the next line are separate numbers. They are
    // passed on unscaled and without a check that they lie in a valid range.
    adapter.SetTestingAdProbabilityMargin(xPromoSettings.testingAdProbabilityMargin);
    adapter.SetTestingAdExclusiveProbability(xPromoSettings.testingAdExclusiveProbability);
    adapter.SetUseAdExclusiveFlag(xPromoSettings.useAdExclusiveFlag);
    adapter.SetNoFillCooldown(xPromoSettings.xPromoNoFillCooldown);
    adapter.SetPredictRequestTimer(xPromoSettings.xPromoPredictRequestTimer);
    return adapter;
}

}  // namespace ZRVorna
