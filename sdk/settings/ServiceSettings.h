#pragma once
// The service areas of the core settings: audio switches, the analytics endpoint, attribution and
// social-SDK custom events, the connectivity pop-up, the loading time-out, store and publishing
// links, consent forms, local-notification messages, the rating prompt, the survey, location data
// and cross promotion. Fields are named as their JSON keys; durations are in milliseconds.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/SettingAccessors.h"

namespace ZRGameSettings {

class Audio {
    bool enableMusic = true;
    bool enableSFX = true;

public:
    ZR_FIELDS(enableMusic, enableSFX)
    ZR_SETTING(EnableMusic, enableMusic)
    ZR_SETTING(EnableSFX, enableSFX)
};

class Analytics {
    int countToSend = 0;  // stored events at which the provider sends them
    // Empty unless remote settings name one: a non-empty value is stored as the override of the
    // deployment's endpoint, so a shipped value would override every deployment.
    std::string apiEndPoint;
    bool debugMode = false;

public:
    ZR_FIELDS(countToSend, apiEndPoint, debugMode)
    ZR_SETTING(CountToSend, countToSend)
    ZR_SETTING(ApiEndPoint, apiEndPoint)
    ZR_SETTING(DebugMode, debugMode)
};

// A custom event of the attribution or the social SDK, sent at the listed values of its counter.
class CustomEventSettings {
    std::string eventName;
    bool enabled = false;
    std::vector<int> eventValues;

public:
    ZR_FIELDS(eventName, enabled, eventValues)
    ZR_SETTING(EventName, eventName)
    ZR_SETTING(Enabled, enabled)
    ZR_SETTING(EventValues, eventValues)
};
using AppsFlyerCustomEvents = CustomEventSettings;
using FacebookCustomEventSettings = CustomEventSettings;

class AppsFlyer {
    std::vector<AppsFlyerCustomEvents> customEvents;
    int systemDisableAfterHours = 250000;
    int attributionWindow = -1;  // kept from the JSON; nothing reads it
    bool sendRevenueData = false;
    int idleThresholdSeconds = 20;  // without a touch, after which the play-time counter restarts

public:
    ZR_FIELDS(customEvents, systemDisableAfterHours, attributionWindow, sendRevenueData, idleThresholdSeconds)
    ZR_SETTING(CustomEvents, customEvents)
    ZR_SETTING(SystemDisableAfterHours, systemDisableAfterHours)
    ZR_SETTING(SendRevenueData, sendRevenueData)
    ZR_SETTING(IdleThresholdSeconds, idleThresholdSeconds)
};

class ForceConnectionPopup {
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 1;
    bool enabled = false;

public:
    ZR_FIELDS(showAfterXBoots, showAfterXSessions, showAfterXGames, enabled)
    ZR_SETTING(ShowAfterXBoots, showAfterXBoots)
    ZR_SETTING(ShowAfterXSessions, showAfterXSessions)
    ZR_SETTING(ShowAfterXGames, showAfterXGames)
    ZR_SETTING(Enabled, enabled)
};

class Connectivity {
    ZRGameSettings::ForceConnectionPopup forceConnectionPopup;

public:
    ZR_FIELDS(forceConnectionPopup)
    ZR_SETTING(ForceConnectionPopup, forceConnectionPopup)
};

class GameCore {
    std::int64_t timeoutOnSubsequentBoots = 1000;  // the maximum loading time after the first boot
    bool enableBankAnalytics = false;

public:
    ZR_FIELDS(timeoutOnSubsequentBoots, enableBankAnalytics)
    ZR_SETTING(TimeoutOnSubsequentBoots, timeoutOnSubsequentBoots)
    ZR_SETTING(EnableBankAnalytics, enableBankAnalytics)
};

class Links {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI;

public:
    ZR_FIELDS(appstoreIOSURL, appstoreAndroidURL, publishingLink, publishingBannerURI)
    ZR_SETTING(AppstoreIOSURL, appstoreIOSURL)
    ZR_SETTING(AppstoreAndroidURL, appstoreAndroidURL)
    ZR_SETTING(PublishingLink, publishingLink)
    ZR_SETTING(PublishingBannerURI, publishingBannerURI)
};

class GDPR {
    bool enabled = true;  // kept from the JSON; nothing reads it
    std::vector<std::string> euCountries{"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                         "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                         "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    std::string privacyPolicyLink = "https://www.zarrow-games.example/privacy-policy";
    std::string termsAndConditionsLink = "https://www.zarrow-games.example/eula-mobile";

public:
    ZR_FIELDS(enabled, euCountries, privacyPolicyLink, termsAndConditionsLink)
    ZR_SETTING(EuCountries, euCountries)
    ZR_SETTING(PrivacyPolicyLink, privacyPolicyLink)
    ZR_SETTING(TermsAndConditionsLink, termsAndConditionsLink)
};

// The tracking-permission prompts.
class IDFA {
    bool enabled = true;
    bool softForceAccept = false;
    bool showSoftMessage = false;
    bool useZarrowStyleOnSoft = false;  // the maker's own style on the soft pre-prompt
    bool showOnOldOS = false;

public:
    ZR_FIELDS(enabled, softForceAccept, showSoftMessage, useZarrowStyleOnSoft, showOnOldOS)
    ZR_SETTING(Enabled, enabled)
    ZR_SETTING(SoftForceAccept, softForceAccept)
    ZR_SETTING(ShowSoftMessage, showSoftMessage)
    ZR_SETTING(UseZarrowStyleOnSoft, useZarrowStyleOnSoft)
    ZR_SETTING(ShowOnOldOS, showOnOldOS)
};

class UserConsentForms {
    ZRGameSettings::GDPR gdpr;
    ZRGameSettings::IDFA idfa;

public:
    ZR_FIELDS(gdpr, idfa)
    ZR_SETTING(GDPR, gdpr)
    ZR_SETTING(IDFA, idfa)
};

class PushNotificationsMessage {
    std::int64_t timeMS = 0;
    std::string title;
    std::string message;
    std::string messageId;

public:
    ZR_FIELDS(timeMS, title, message, messageId)
    ZR_SETTING(TimeMS, timeMS)
    ZR_SETTING(Title, title)
    ZR_SETTING(Message, message)
    ZR_SETTING(MessageId, messageId)
};

class PushNotifications {
    std::vector<PushNotificationsMessage> messages;

public:
    ZR_FIELDS(messages)
    ZR_SETTING(Messages, messages)
};

class Rating {
    bool enabled = false;
    bool native = false;  // the store's own review flow instead of the star pop-up
    int ratingReviewThreshold = 0;
    int showAfterXGames = 0;
    std::string appstoreAndroidURL;
    std::string appstoreIOSURL;

public:
    ZR_FIELDS(enabled, native, ratingReviewThreshold, showAfterXGames, appstoreAndroidURL, appstoreIOSURL)
    ZR_SETTING(Enabled, enabled)
    ZR_SETTING(Native, native)
    ZR_SETTING(RatingReviewThreshold, ratingReviewThreshold)
    ZR_SETTING(ShowAfterXGames, showAfterXGames)
    ZR_SETTING(AppstoreAndroidURL, appstoreAndroidURL)
    ZR_SETTING(AppstoreIOSURL, appstoreIOSURL)
};

class Survey {
    bool enabled = false;
    std::string surveyUrl;
    int timesToShowSurvey = 0;
    int firstShowAfterXBoots = 0;
    int firstShowAfterXGames = 0;
    int loopShowAfterXBoots = 0;
    int loopShowAfterXGames = 0;

public:
    ZR_FIELDS(enabled, surveyUrl, timesToShowSurvey, firstShowAfterXBoots, firstShowAfterXGames, loopShowAfterXBoots,
              loopShowAfterXGames)
    ZR_SETTING(Enabled, enabled)
    ZR_SETTING(SurveyUrl, surveyUrl)
    ZR_SETTING(TimesToShowSurvey, timesToShowSurvey)
    ZR_SETTING(FirstShowAfterXBoots, firstShowAfterXBoots)
    ZR_SETTING(FirstShowAfterXGames, firstShowAfterXGames)
    ZR_SETTING(LoopShowAfterXBoots, loopShowAfterXBoots)
    ZR_SETTING(LoopShowAfterXGames, loopShowAfterXGames)
};

// The location-data SDK.
class Huq {
    bool enabled = false;
    std::vector<std::string> huqCountries;  // upper-case device regions in which it starts

public:
    ZR_FIELDS(enabled, huqCountries)
    ZR_SETTING(Enabled, enabled)
    ZR_SETTING(HuqCountries, huqCountries)
};

// Cross promotion and the low-end device test switches.
class XPromo {
    std::string privacyURL;
    int testingAdsResetTime = 0;
    int systemMemorySize = 0;
    std::string systemVersion;
    std::string appstoreWebsiteUserAgent;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enable = false;
    bool enableLowEndDeviceSupportTest = false;
    float testingAdProbabilityMargin = 0.0f;
    float testingAdExclusiveProbability = 0.0f;
    bool useAdExclusiveFlag = false;
    std::int64_t noFillCooldown = 0;
    std::int64_t predictRequestTimer = 0;

public:
    ZR_FIELDS(privacyURL, testingAdsResetTime, systemMemorySize, systemVersion, appstoreWebsiteUserAgent,
              interstitialNoFillAllowed, rewardNoFillAllowed, onlyNoFillMode, simulationMode, enable,
              enableLowEndDeviceSupportTest, testingAdProbabilityMargin, testingAdExclusiveProbability,
              useAdExclusiveFlag, noFillCooldown, predictRequestTimer)
    ZR_SETTING(PrivacyURL, privacyURL)
    ZR_SETTING(TestingAdsResetTime, testingAdsResetTime)
    ZR_SETTING(SystemMemorySize, systemMemorySize)
    ZR_SETTING(SystemVersion, systemVersion)
    ZR_SETTING(AppstoreWebsiteUserAgent, appstoreWebsiteUserAgent)
    ZR_SETTING(InterstitialNoFillAllowed, interstitialNoFillAllowed)
    ZR_SETTING(RewardNoFillAllowed, rewardNoFillAllowed)
    ZR_SETTING(OnlyNoFillMode, onlyNoFillMode)
    ZR_SETTING(SimulationMode, simulationMode)
    ZR_SETTING(Enable, enable)
    ZR_SETTING(EnableLowEndDeviceSupportTest, enableLowEndDeviceSupportTest)
    ZR_SETTING(TestingAdProbabilityMargin, testingAdProbabilityMargin)
    ZR_SETTING(TestingAdExclusiveProbability, testingAdExclusiveProbability)
    ZR_SETTING(UseAdExclusiveFlag, useAdExclusiveFlag)
    ZR_SETTING(NoFillCooldown, noFillCooldown)
    ZR_SETTING(PredictRequestTimer, predictRequestTimer)
};

// The social SDK's custom events.
class FacebookSettings {
    std::vector<FacebookCustomEventSettings> customEventsAdapter;

public:
    ZR_FIELDS(customEventsAdapter)
    ZR_SETTING(CustomEvents, customEventsAdapter)
};

}  // namespace ZRGameSettings
