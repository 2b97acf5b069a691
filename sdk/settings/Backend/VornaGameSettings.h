/*
 * Gathers the backend areas into one root object that is filled and compared as a unit. Each area
 * is a member held by value; the field macro adds them to the fields of the document base, and the
 * key table ties each one to its top-level server key. A new area therefore needs three entries:
 * the member, the field list and the key table. IsNewer puts a game check in front of the base
 * comparison, so gameID must be filled before it is called.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/settings/Backend/BackendAdSettings.h"
#include "sdk/settings/Backend/BackendServiceSettings.h"
#include "sdk/settings/GameplaySettings.h"
#include "sdk/settings/HalvornGameSettings.h"
#include "sdk/settings/LeaderboardSettings.h"
#include "sdk/settings/ObjectCustomisationSettings.h"
#include "sdk/settings/PrizeBoxSettings.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRVorna {

// The root backend settings document: the SDK's areas, then the game's own six children. Not the
// settings object of the same name (ZRFirebase::VornaGameSettings), which the game reads.
struct VornaGameSettings
    : ZRServer::Requests::ServerObject<VornaGameSettings, ZRServer::Requests::ServerObjectDocument> {
    // A document of another game is never taken over a cached one.
    static constexpr std::string_view GAME_ID = "brindalwey";

    AdPlacementProviderWaterfall adPlacementProviderWaterfall;
    AdSettings adSettings;
    AudioSettings audioSettings;
    // Starts with a group name rather than an empty string, so a reader has a group before the
    // server names one.
    std::string abGroup = "default";
    // Read from "crossPromotionGlobalSettings", not from a key of its own name. It is a different
    // area from xPromoSettings, with its own type and key.
    CrossPromotionSettings crossPromotionSettings;
    FirehoseSettings firehoseSettings;
    ForceConnectionSettings forceConnectionSettings;
    GameCoreSettings gameCoreSettings;
    GDPR gdpr;
    // Compared with GAME_ID exactly, including case. A document that brings no gameID leaves this
    // empty, and IsNewer then returns false whatever is in the cache.
    std::string gameID;
    ZRIDFASettings idfaSettings;
    // Goes together with ratingsSettings into RatingsSettings::GetRatingAdapter, which needs both
    // areas.
    Links links;
    MutationHistorySettings mutationHistorySettings;
    std::vector<PushNotificationInfo> pushNotificationInfos;
    // Carries no data even after the document has been read. Its converter has to be given
    // pushNotificationInfos, the member above.
    PushNotificationSettings pushNotificationSettings;
    RatingsSettings ratingsSettings;
    WebImageSettings webImageSettings;
    AppsFlyerAttributionSettings appsFlyerAttributionSettings;
    XPromoSettings xPromoSettings;
    AdSettingsIronSource adSettingsIronSource;
    AdSettingsCastrel adSettingsCastrel;
    HuqSettings huqSettings;
    SurveyGameSettings surveyGameSettings;
    FacebookSettings facebookSettings;
    ObjectCustomisationSettings objectCustomisationSettings;
    PrizeBoxSettings prizeBoxSettings;
    GameplaySettings gameplaySettings;
    VideoRewardButtonSettings offlineEarningsVideoRewardButton;
    // The server key is "halvornSettings", without the word Game.
    HalvornGameSettings halvornGameSettings;
    LeaderboardSettings leaderboardSettings;

    // All 30 members declared above appear both here and in the key table. Only
    // crossPromotionSettings and halvornGameSettings have a key that differs from the member name,
    // so a rename of any other member should leave its quoted key alone.
    ZR_FIELDS_WITH_BASE(ServerBase, adPlacementProviderWaterfall, adSettings, audioSettings, abGroup,
                        crossPromotionSettings, firehoseSettings, forceConnectionSettings, gameCoreSettings, gdpr,
                        gameID, idfaSettings, links, mutationHistorySettings, pushNotificationInfos,
                        pushNotificationSettings, ratingsSettings, webImageSettings, appsFlyerAttributionSettings,
                        xPromoSettings, adSettingsIronSource, adSettingsCastrel, huqSettings, surveyGameSettings,
                        facebookSettings, objectCustomisationSettings, prizeBoxSettings, gameplaySettings,
                        offlineEarningsVideoRewardButton, halvornGameSettings, leaderboardSettings)
    // The SDK's keys, then, from "objectCustomisationSettings" on, the game's own.
    ZR_SERVER_KEYS(("adPlacementProviderWaterfall", adPlacementProviderWaterfall), ("adSettings", adSettings),
                   ("audioSettings", audioSettings), ("abGroup", abGroup),
                   ("crossPromotionGlobalSettings", crossPromotionSettings), ("firehoseSettings", firehoseSettings),
                   ("forceConnectionSettings", forceConnectionSettings), ("gameCoreSettings", gameCoreSettings),
                   ("gdpr", gdpr), ("gameID", gameID), ("idfaSettings", idfaSettings), ("links", links),
                   ("mutationHistorySettings", mutationHistorySettings),
                   ("pushNotificationInfos", pushNotificationInfos),
                   ("pushNotificationSettings", pushNotificationSettings), ("ratingsSettings", ratingsSettings),
                   ("webImageSettings", webImageSettings),
                   ("appsFlyerAttributionSettings", appsFlyerAttributionSettings), ("xPromoSettings", xPromoSettings),
                   ("adSettingsIronSource", adSettingsIronSource), ("adSettingsCastrel", adSettingsCastrel),
                   ("huqSettings", huqSettings), ("surveyGameSettings", surveyGameSettings),
                   ("facebookSettings", facebookSettings), ("objectCustomisationSettings", objectCustomisationSettings),
                   ("prizeBoxSettings", prizeBoxSettings), ("gameplaySettings", gameplaySettings),
                   ("offlineEarningsVideoRewardButton", offlineEarningsVideoRewardButton),
                   ("halvornSettings", halvornGameSettings), ("leaderboardSettings", leaderboardSettings))

    // False unless the document is this game's; otherwise the document rule.
    [[nodiscard]] bool IsNewer(const ZRServer::Requests::ServerObjectBase* cacheData) const override;
};

}  // namespace ZRVorna
