/*
 * Checks VornaGameSettings, the document that gathers the settings areas of the SDK and the game
 * under one set of keys. The tests cover the order of its keys, the areas whose key differs from
 * their field, parsing of a partial document, and the rule by which a received document replaces a
 * cached one.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/settings/Backend/VornaGameSettings.h"
#include "tests/sdk/settings/ServerKeyExpectations.h"

namespace ZRVorna {
namespace {

using ZRCore::Utils::JsonObject;
using zrtest::Written;

// The first five keys belong to the stored document itself, not to any settings area. The whole
// list is compared, so a new area must be added here at its place in the order.
TEST(VornaGameSettingsDocument, ListsTheDocumentKeysThenTheSdkAreasThenTheGames) {
    const std::vector<std::string> expected{
        "object_id", "object_type", "deleted_on", "created_on", "updated_on",
        // The SDK's areas.
        "adPlacementProviderWaterfall", "adSettings", "audioSettings", "abGroup", "crossPromotionGlobalSettings",
        "firehoseSettings", "forceConnectionSettings", "gameCoreSettings", "gdpr", "gameID", "idfaSettings", "links",
        "mutationHistorySettings", "pushNotificationInfos", "pushNotificationSettings", "ratingsSettings",
        "webImageSettings", "appsFlyerAttributionSettings", "xPromoSettings", "adSettingsIronSource",
        "adSettingsCastrel", "huqSettings", "surveyGameSettings", "facebookSettings",
        // The game's.
        "objectCustomisationSettings", "prizeBoxSettings", "gameplaySettings", "offlineEarningsVideoRewardButton",
        "halvornSettings", "leaderboardSettings"};
    EXPECT_EQ(zrtest::KeysOf<VornaGameSettings>(), expected);
}

// Both areas are given a nested value that differs from an empty one, so the test sees the content
// arrive and not just the key.
TEST(VornaGameSettingsDocument, ReadsItsRenamedAreas) {
    zrtest::ExpectRemappedKeys<VornaGameSettings>(
        {{"crossPromotionGlobalSettings", "crossPromotionSettings",
          Written<CrossPromotionSettings>({{"imageBackupDisplayTime", std::int64_t{2500}}})},
         {"halvornSettings", "halvornGameSettings",
          Written<HalvornGameSettings>({{"bribeSettings", Written<BribeSettings>({{"bribeEveryXSuspects", 3}})}})}});
}

// Parses a document that names few of the areas. What it leaves out must keep its default.
TEST(VornaGameSettingsDocument, ParsesTheDocumentKeysWithItsOwn) {
    VornaGameSettings settings;
    EXPECT_EQ(settings.abGroup, "default");

    settings.ParseResponse({{"object_id", "settings-1"},
                            {"object_type", "VornaGameSettings"},
                            {"deleted_on", std::int64_t{0}},
                            {"created_on", std::int64_t{1'700'000'000'000}},
                            {"updated_on", std::int64_t{1'700'000'900'000}},
                            {"gameID", "brindalwey"},
                            {"abGroup", "b"},
                            {"ratingsSettings", JsonObject{{"enabled", true}}}},
                           true);
    EXPECT_EQ(settings.objectID, "settings-1");
    EXPECT_EQ(settings.objectType, "VornaGameSettings");
    EXPECT_EQ(settings.createdOn, 1'700'000'000'000);
    EXPECT_EQ(settings.updatedOn, 1'700'000'900'000);
    EXPECT_EQ(settings.gameID, "brindalwey");
    EXPECT_EQ(settings.abGroup, "b");
    EXPECT_TRUE(settings.ratingsSettings.enabled);
    // The parsed ratings area held just the enabled flag, so the threshold stays at its default of
    // 4: a nested area is merged, not reset.
    EXPECT_EQ(settings.ratingsSettings.ratingReviewThreshold, 4);
}

// The document under test is always stamped 200. It is newer when its game id is the expected one
// and the cached object is missing, of another type, or stamped below 200; an equal stamp is not
// newer. A wrong or empty game id rules it out whatever is cached.
TEST(VornaGameSettingsDocument, IsNewerOnlyWhenItIsThisGamesDocument) {
    // Returned as a pointer to the base class, the form in which IsNewer takes the cached object,
    // so it has to find out the real type by itself.
    const auto cachedAt = [](std::int64_t updatedOn) {
        auto cached = std::make_shared<VornaGameSettings>();
        cached->updatedOn = updatedOn;
        return std::shared_ptr<const ZRServer::Requests::ServerObjectBase>(cached);
    };
    struct Case {
        const char* name;
        std::string gameID;
        std::shared_ptr<const ZRServer::Requests::ServerObjectBase> cached;
        bool newer;
    };
    // Links is a different server object, so it counts as having no cached document. The last case
    // would pass on its stamps, 200 against 100, and is refused for its game id alone.
    const std::vector<Case> cases{
        {"nothing cached", "brindalwey", nullptr, true},
        {"no document cached", "brindalwey", std::make_shared<Links>(), true},
        {"older cached", "brindalwey", cachedAt(100), true},
        {"same stamp cached", "brindalwey", cachedAt(200), false},
        {"newer cached", "brindalwey", cachedAt(300), false},
        {"no game id", "", nullptr, false},
        {"another game", "another", cachedAt(100), false},
    };
    for (const auto& c : cases) {
        VornaGameSettings settings;
        settings.gameID = c.gameID;
        settings.updatedOn = 200;
        EXPECT_EQ(settings.IsNewer(c.cached.get()), c.newer) << c.name;
    }
}

}  // namespace
}  // namespace ZRVorna
