#pragma once
// The game's tuning block: twenty areas of numbers, switches and lists read by the patrol loop,
// the minigames, the city map and the game screens. Every area is a backend data object whose
// server keys are its field names, in field order. Times are milliseconds unless a field says
// otherwise.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/settings/LegacyObjectCustomisation/ObjectCustomisationSettings.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/ServiceSettings.h"

namespace ZRVorna {

// The collect, double and triple earnings buttons; also the offline earnings' reward buttons.
struct VideoRewardButtonSettings : ZRServer::Requests::ServerObject<VideoRewardButtonSettings> {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;  // sub-key of the count of ignored double offers
    int ignoreDoubleTargetShowTriple = 0;
    std::int64_t collectButtonDelayTime = 0;       // used in whole seconds
    std::int64_t doubleTripleButtonDelayTime = 0;  // used in whole seconds of real time
    bool resetDoubleIgnoreCount = false;

    ZR_SERVER_FIELDS(adLocationDouble, adLocationTriple, earningsType, ignoreDoubleTargetShowTriple,
                     collectButtonDelayTime, doubleTripleButtonDelayTime, resetDoubleIgnoreCount)
};

struct BribeSettings : ZRServer::Requests::ServerObject<BribeSettings> {
    int bribeEveryXSuspects = 0;
    int noThanksWaitMilliseconds = 0;

    ZR_SERVER_FIELDS(bribeEveryXSuspects, noThanksWaitMilliseconds)
};

// A level's earnings are floor(earningsModifier * (level index + 1) + baseEarnings).
struct EarningsSettings : ZRServer::Requests::ServerObject<EarningsSettings> {
    int baseEarnings = 0;
    float earningsModifier = 0.0f;

    ZR_SERVER_FIELDS(baseEarnings, earningsModifier)
};

struct ThemeSettingsServerData : ZRServer::Requests::ServerObject<ThemeSettingsServerData> {
    std::string clientID;
    int unlockOnLevel = 0;

    ZR_SERVER_FIELDS(clientID, unlockOnLevel)
};

struct ThemeSettings : ZRServer::Requests::ServerObject<ThemeSettings> {
    std::vector<ThemeSettingsServerData> themeData;
    int changeThemeEveryXLevels = 0;

    ZR_SERVER_FIELDS(themeData, changeThemeEveryXLevels)
};

// The progress-bar amount each decision adds.
struct ProgressionSettings : ZRServer::Requests::ServerObject<ProgressionSettings> {
    float letGoValue = 0.0f;
    float ticketValue = 0.0f;
    float arrestValue = 0.0f;
    float ramValue = 0.0f;
    float chaseValue = 0.0f;

    ZR_SERVER_FIELDS(letGoValue, ticketValue, arrestValue, ramValue, chaseValue)
};

struct ScannerSettings : ZRServer::Requests::ServerObject<ScannerSettings> {
    float scannerRadius = 0.0f;
    float scannerHorizontalSensitivity = 0.0f;
    float scannerVerticalSensitivity = 0.0f;
    float scannerDistance = 0.0f;
    float cameraLookAtMultiplier = 0.0f;
    float cameraLerpValue = 0.0f;
    float cameraLerpDeadZone = 0.0f;

    ZR_SERVER_FIELDS(scannerRadius, scannerHorizontalSensitivity, scannerVerticalSensitivity, scannerDistance,
                     cameraLookAtMultiplier, cameraLerpValue, cameraLerpDeadZone)
};

struct ChaseSettings : ZRServer::Requests::ServerObject<ChaseSettings> {
    float inCarFOV = 0.0f;
    float playerChaseSpeed = 0.0f;
    float suspectChaseSpeed = 0.0f;
    float distanceBeforeAcceleration = 0.0f;
    float failTime = 0.0f;  // seconds
    int failHits = 0;

    ZR_SERVER_FIELDS(inCarFOV, playerChaseSpeed, suspectChaseSpeed, distanceBeforeAcceleration, failTime, failHits)
};

struct PlayerCarSettings : ZRServer::Requests::ServerObject<PlayerCarSettings> {
    float acceleratorMultiplier = 0.0f;

    ZR_SERVER_FIELDS(acceleratorMultiplier)
};

// The needle multiplier on the results screen.
struct EarningsQTESettings : ZRServer::Requests::ServerObject<EarningsQTESettings> {
    std::vector<int> mults;
    std::int64_t collectButtonDelay = 0;  // used in whole seconds
    std::string adLocation;
    float needleSpeed = 0.0f;
    int qtePopupEveryXTry = 0;

    ZR_SERVER_FIELDS(mults, collectButtonDelay, adLocation, needleSpeed, qtePopupEveryXTry)
};

struct ResultsScreenSettings : ZRServer::Requests::ServerObject<ResultsScreenSettings> {
    bool showEarningsQTE = false;

    ZR_SERVER_FIELDS(showEarningsQTE)
};

struct UISettings : ZRServer::Requests::ServerObject<UISettings> {
    bool showUpgradeButtonDuringGameplay = false;
    int forceUpgradeShopEveryX = 0;
    int infoColourCoding = 0;  // above 0 the driver information is neutral, above 1 the decision buttons too

    ZR_SERVER_FIELDS(showUpgradeButtonDuringGameplay, forceUpgradeShopEveryX, infoColourCoding)
};

struct ToolServerData : ZRServer::Requests::ServerObject<ToolServerData> {
    std::string clientID;
    int levelUnlockedOn = 0;

    ZR_SERVER_FIELDS(clientID, levelUnlockedOn)
};

struct ToolSettings : ZRServer::Requests::ServerObject<ToolSettings> {
    std::vector<ToolServerData> toolData;
    bool newProgressRewardLook = false;

    ZR_SERVER_FIELDS(toolData, newProgressRewardLook)
};

struct TrafficSettings : ZRServer::Requests::ServerObject<TrafficSettings> {
    float trafficDensity = 0.0f;
    int replaceDriverEveryXGoodScans = 0;

    ZR_SERVER_FIELDS(trafficDensity, replaceDriverEveryXGoodScans)
};

struct AudioSettings : ZRServer::Requests::ServerObject<AudioSettings> {
    bool enableMusic = false;
    bool enableSFX = false;

    // The core settings' audio area with these two switches.
    [[nodiscard]] static ZRGameSettings::Audio GetAudioAdapter(const AudioSettings& audioSettings) {
        ZRGameSettings::Audio adapter;
        adapter.SetEnableMusic(audioSettings.enableMusic);
        adapter.SetEnableSFX(audioSettings.enableSFX);
        return adapter;
    }

    ZR_SERVER_FIELDS(enableMusic, enableSFX)
};

struct PoliceStorySettings : ZRServer::Requests::ServerObject<PoliceStorySettings> {
    int policeStoryEveryXLevels = 0;  // 0 turns story levels off
    bool policeStoryLevelsLoop = false;
    std::vector<std::string> policeStoryLevelOrder;
    bool offerTaser = false;

    ZR_SERVER_FIELDS(policeStoryEveryXLevels, policeStoryLevelsLoop, policeStoryLevelOrder, offerTaser)
};

struct CityMapSettings : ZRServer::Requests::ServerObject<CityMapSettings> {
    bool metaMoneyFTUE = false;
    int metaMoneyRepeatFTUEEveryX = 0;
    bool cityMetagameTutorial = false;
    bool cityMetagameButton = false;
    bool cityMetagameIntegration = false;
    int cityMetagameIntegrationAppearsEveryXLevel = 2;
    int buttonAppearsOnLevel = 2;
    std::vector<int> territoryUnlocksAtLevelX;
    float percentageOfLevelEarnings = 0.4f;  // share accrued at the full time away
    int minTimeAway = 5000;
    int maxTimeAway = 60000;

    ZR_SERVER_FIELDS(metaMoneyFTUE, metaMoneyRepeatFTUEEveryX, cityMetagameTutorial, cityMetagameButton,
                     cityMetagameIntegration, cityMetagameIntegrationAppearsEveryXLevel, buttonAppearsOnLevel,
                     territoryUnlocksAtLevelX, percentageOfLevelEarnings, minTimeAway, maxTimeAway)
};

struct LicenseCheckSettings : ZRServer::Requests::ServerObject<LicenseCheckSettings> {
    bool licenseButtonOnOff = false;
    float markerMovementSensitivity = 0.0f;
    float markupThreshold = 0.0f;
    bool greyArrestButton = false;

    ZR_SERVER_FIELDS(licenseButtonOnOff, markerMovementSensitivity, markupThreshold, greyArrestButton)
};

struct MoneyTruckSettings : ZRServer::Requests::ServerObject<MoneyTruckSettings> {
    int truckRewardAmount = 0;
    int moneyTruckStayTime = 0;
    int moneyTruckPopUpDistance = 0;

    ZR_SERVER_FIELDS(truckRewardAmount, moneyTruckStayTime, moneyTruckPopUpDistance)
};

// The helicopter offer of a VIP level: started free, after a reward ad, or directly with its
// sticker; noThanksDelay is how long the no-thanks button waits when the start is not free.
struct VIPSettings : ZRServer::Requests::ServerObject<VIPSettings> {
    int noThanksDelay = 0;
    bool swapForRV = false;
    bool swapForFree = false;

    ZR_SERVER_FIELDS(noThanksDelay, swapForRV, swapForFree)
};

struct HalvornGameSettings : ZRServer::Requests::ServerObject<HalvornGameSettings> {
    VideoRewardButtonSettings youEarnedVideoRewardButtons;
    LegacyObjectCustomisation::ObjectCustomisationSettings objectCustomisationSettings;
    BribeSettings bribeSettings;
    EarningsSettings earningsSettings;
    ThemeSettings themeSettings;
    ProgressionSettings progressionSettings;
    ScannerSettings scannerSettings;
    ChaseSettings chaseSettings;
    PlayerCarSettings playerCarSettings;
    EarningsQTESettings earningsQTESettings;
    ResultsScreenSettings resultsScreenSettings;
    UISettings uiSettings;
    ToolSettings toolSettings;
    TrafficSettings trafficSettings;
    AudioSettings audioSettings;
    PoliceStorySettings policeStorySettings;
    CityMapSettings cityMapSettings;
    LicenseCheckSettings licenseCheckSettings;
    MoneyTruckSettings moneyTruckSettings;
    VIPSettings vipSettings;

    ZR_SERVER_FIELDS(youEarnedVideoRewardButtons, objectCustomisationSettings, bribeSettings, earningsSettings,
                     themeSettings, progressionSettings, scannerSettings, chaseSettings, playerCarSettings,
                     earningsQTESettings, resultsScreenSettings, uiSettings, toolSettings, trafficSettings,
                     audioSettings, policeStorySettings, cityMapSettings, licenseCheckSettings, moneyTruckSettings,
                     vipSettings)
};

}  // namespace ZRVorna
