/*
 * Checks that one nested settings object can be filled from a remote JSON overlay, a fresh JSON
 * read and a parsed backend answer, and that fields the input leaves out keep the values they had.
 * RecordJson takes JSON that follows the field names, while ParseResponse takes JsonObject values,
 * and the test that uses it also looks up the key tables in ServerObjectMappings. The last test
 * pins the registered names and their order for the whole block and its parts, so adding, renaming
 * or moving a registered field means changing its row there.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/records/RecordJson.h"
#include "sdk/settings/HalvornGameSettings.h"
#include "sdk/settings/Server/ServerObjectMappings.h"
#include "tests/sdk/settings/ServerKeyExpectations.h"

namespace ZRVorna {
namespace {

using ZRServer::Server::ServerObjectMappings;

// Values a shipped settings asset would hold.
HalvornGameSettings AssetValues() {
    HalvornGameSettings settings;
    settings.bribeSettings.bribeEveryXSuspects = 3;
    settings.bribeSettings.noThanksWaitMilliseconds = 1500;
    settings.earningsSettings.baseEarnings = 100;
    // Two entries exist but only the second is given a clientID, so entry 0 stays at its defaults.
    // If an overlay rebuilt or shortened this list, the written text at the end of the overlay
    // test would differ.
    settings.themeSettings.themeData.resize(2);
    settings.themeSettings.themeData[1].clientID = "night";
    settings.cityMapSettings.territoryUnlocksAtLevelX = {3, 6};
    return settings;
}

TEST(HalvornGameSettingsTest, ARemoteOverlayOfOneFieldChangesThatFieldAlone) {
    HalvornGameSettings settings = AssetValues();
    // A second call builds a separate object, so the overlay applied to settings cannot also alter
    // what it is compared with.
    HalvornGameSettings expected = AssetValues();
    // This is the one intended difference: 3 becomes 5. The neighbouring noThanksWaitMilliseconds
    // must stay at 1500, which rules out replacing bribeSettings as a whole when the JSON names
    // just one of its fields.
    expected.bribeSettings.bribeEveryXSuspects = 5;

    // Overlay changes the passed object in place and reports through its result, so the outcome is
    // checked in two ways: the flags first, then the object itself.
    const auto result = engine::RecordJson::Overlay(settings, R"({"bribeSettings": {"bribeEveryXSuspects": 5}})");

    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.warnings.empty());
    // Both objects are written out as JSON and compared whole, so an unwanted change in another
    // area, such as baseEarnings moving from 100, fails here without a separate check per field.
    EXPECT_EQ(engine::RecordJson::Write(settings), engine::RecordJson::Write(expected));
}

TEST(HalvornGameSettingsTest, CityMapDefaultsHoldWhenNothingSetsThem) {
    // The JSON opens cityMapSettings but names a single field, so the area must start from its own
    // defaults and not from zeros when it is only partly given.
    const auto settings = engine::RecordJson::Read<HalvornGameSettings>(
        nlohmann::json::parse(R"({"cityMapSettings": {"cityMetagameButton": true}})"));
    const CityMapSettings& cityMap = settings.cityMapSettings;

    EXPECT_TRUE(cityMap.cityMetagameButton);
    EXPECT_EQ(cityMap.cityMetagameIntegrationAppearsEveryXLevel, 2);
    EXPECT_EQ(cityMap.buttonAppearsOnLevel, 2);
    // 0.4 has no exact binary form, so the comparison allows a tiny rounding difference. The whole
    // numbers around it are compared exactly.
    EXPECT_FLOAT_EQ(cityMap.percentageOfLevelEarnings, 0.4f);
    EXPECT_EQ(cityMap.minTimeAway, 5000);
    EXPECT_EQ(cityMap.maxTimeAway, 60000);
}

TEST(HalvornGameSettingsTest, TheBlockRegistersEveryAreaAndABackendAnswerFillsThem) {
    HalvornGameSettings settings;

    // The answer reaches one field two levels down, so the block has to pass the inner JsonObject
    // on to its cityMapSettings member.
    settings.ParseResponse(
        ZRCore::Utils::JsonObject{{"cityMapSettings", ZRCore::Utils::JsonObject{{"minTimeAway", 1000}}}}, true);

    // Twenty is the length of the HalvornGameSettings row in the key order test below, so the two
    // must change together when an area is added or removed.
    EXPECT_EQ(ServerObjectMappings::GetKeys(typeid(HalvornGameSettings)).size(), 20u);
    // This type comes from the LegacyObjectCustomisation namespace, and its four keys differ from
    // those the other ObjectCustomisationSettings class registers. The parentheses around the
    // expected vector keep the commas in its braces from splitting the macro's arguments.
    EXPECT_EQ(
        ServerObjectMappings::GetKeys(typeid(LegacyObjectCustomisation::ObjectCustomisationSettings)),
        (std::vector<std::string>{"categoryData", "randomShopEnabled", "shopFtueEnabled", "cosmeticScreenFreeReward"}));
    // The test never creates one of these items itself, so a table found here shows that the
    // nested item class is registered as well.
    EXPECT_NE(ServerObjectMappings::GetTable(typeid(LegacyObjectCustomisation::ObjectCustomisationItemServerData)),
              nullptr);
    // 1000 comes from the answer, while maxTimeAway was not in it and keeps its default of 60000.
    EXPECT_EQ(settings.cityMapSettings.minTimeAway, 1000);
    EXPECT_EQ(settings.cityMapSettings.maxTimeAway, 60000);
}

TEST(HalvornGameSettingsTest, EveryClassRegistersItsFieldNamesInTheDocumentedOrder) {
    using zrtest::KeysOf;
    // Each row holds a label, KeysOf for one type and the expected names. KeysOf is passed
    // uncalled, so fetching the keys is left to the helper. Nested record types such as
    // ThemeSettingsServerData and ToolServerData need rows of their own, because the row of the
    // type that holds them lists just the name of the containing field.
    zrtest::ExpectKeyOrders({
        {"HalvornGameSettings",
         KeysOf<HalvornGameSettings>,
         {"youEarnedVideoRewardButtons", "objectCustomisationSettings", "bribeSettings", "earningsSettings",
          "themeSettings", "progressionSettings", "scannerSettings", "chaseSettings", "playerCarSettings",
          "earningsQTESettings", "resultsScreenSettings", "uiSettings", "toolSettings", "trafficSettings",
          "audioSettings", "policeStorySettings", "cityMapSettings", "licenseCheckSettings", "moneyTruckSettings",
          "vipSettings"}},
        {"VideoRewardButtonSettings",
         KeysOf<VideoRewardButtonSettings>,
         {"adLocationDouble", "adLocationTriple", "earningsType", "ignoreDoubleTargetShowTriple",
          "collectButtonDelayTime", "doubleTripleButtonDelayTime", "resetDoubleIgnoreCount"}},
        {"BribeSettings", KeysOf<BribeSettings>, {"bribeEveryXSuspects", "noThanksWaitMilliseconds"}},
        {"EarningsSettings", KeysOf<EarningsSettings>, {"baseEarnings", "earningsModifier"}},
        {"ThemeSettings", KeysOf<ThemeSettings>, {"themeData", "changeThemeEveryXLevels"}},
        {"ThemeSettingsServerData", KeysOf<ThemeSettingsServerData>, {"clientID", "unlockOnLevel"}},
        {"ProgressionSettings",
         KeysOf<ProgressionSettings>,
         {"letGoValue", "ticketValue", "arrestValue", "ramValue", "chaseValue"}},
        {"ScannerSettings",
         KeysOf<ScannerSettings>,
         {"scannerRadius", "scannerHorizontalSensitivity", "scannerVerticalSensitivity", "scannerDistance",
          "cameraLookAtMultiplier", "cameraLerpValue", "cameraLerpDeadZone"}},
        {"ChaseSettings",
         KeysOf<ChaseSettings>,
         {"inCarFOV", "playerChaseSpeed", "suspectChaseSpeed", "distanceBeforeAcceleration", "failTime", "failHits"}},
        {"PlayerCarSettings", KeysOf<PlayerCarSettings>, {"acceleratorMultiplier"}},
        {"EarningsQTESettings",
         KeysOf<EarningsQTESettings>,
         {"mults", "collectButtonDelay", "adLocation", "needleSpeed", "qtePopupEveryXTry"}},
        {"ResultsScreenSettings", KeysOf<ResultsScreenSettings>, {"showEarningsQTE"}},
        {"UISettings",
         KeysOf<UISettings>,
         {"showUpgradeButtonDuringGameplay", "forceUpgradeShopEveryX", "infoColourCoding"}},
        {"ToolSettings", KeysOf<ToolSettings>, {"toolData", "newProgressRewardLook"}},
        {"ToolServerData", KeysOf<ToolServerData>, {"clientID", "levelUnlockedOn"}},
        {"TrafficSettings", KeysOf<TrafficSettings>, {"trafficDensity", "replaceDriverEveryXGoodScans"}},
        {"AudioSettings", KeysOf<AudioSettings>, {"enableMusic", "enableSFX"}},
        {"PoliceStorySettings",
         KeysOf<PoliceStorySettings>,
         {"policeStoryEveryXLevels", "policeStoryLevelsLoop", "policeStoryLevelOrder", "offerTaser"}},
        {"CityMapSettings",
         KeysOf<CityMapSettings>,
         {"metaMoneyFTUE", "metaMoneyRepeatFTUEEveryX", "cityMetagameTutorial", "cityMetagameButton",
          "cityMetagameIntegration", "cityMetagameIntegrationAppearsEveryXLevel", "buttonAppearsOnLevel",
          "territoryUnlocksAtLevelX", "percentageOfLevelEarnings", "minTimeAway", "maxTimeAway"}},
        {"LicenseCheckSettings",
         KeysOf<LicenseCheckSettings>,
         {"licenseButtonOnOff", "markerMovementSensitivity", "markupThreshold", "greyArrestButton"}},
        {"MoneyTruckSettings",
         KeysOf<MoneyTruckSettings>,
         {"truckRewardAmount", "moneyTruckStayTime", "moneyTruckPopUpDistance"}},
        {"VIPSettings", KeysOf<VIPSettings>, {"noThanksDelay", "swapForRV", "swapForFree"}},
    });
}

}  // namespace
}  // namespace ZRVorna
