// The core settings object: its field defaults, its asset over them, and the remote JSON over both,
// matched by field name.

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "platform/engine/records/RecordJson.h"
#include "sdk/settings/FirebaseGameSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempAssetsFolder.h"

namespace ZRFirebase {
namespace {

using ZRGameSettings::AdsInterstitial;

TEST(FirebaseGameSettingsTest, AFreshObjectHasOneTestLocationThatCannotShow) {
    const FirebaseGameSettings settings;
    const auto& locations = settings.Ads().Interstitials().Locations();
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].Location(), "TestLocation");
    EXPECT_EQ(locations[0].ImpressionsThreshold(), std::vector<float>{0.7f});
    EXPECT_FALSE(locations[0].CanShow());
}

// The members of `asset` that `fields` (a written record) has no field for, as paths; an array is
// checked against its first default element, when it has one.
void CollectUnknownMembers(const nlohmann::json& asset, const nlohmann::json& fields, const std::string& path,
                           std::vector<std::string>& unknown) {
    if (asset.is_object() && fields.is_object()) {
        for (const auto& [name, value] : asset.items()) {
            if (!fields.contains(name))
                unknown.push_back(path + name);
            else
                CollectUnknownMembers(value, fields[name], path + name + ".", unknown);
        }
    } else if (asset.is_array() && fields.is_array() && !fields.empty()) {
        for (std::size_t i = 0; i < asset.size(); ++i)
            CollectUnknownMembers(asset[i], fields.front(), path + "[" + std::to_string(i) + "].", unknown);
    }
}

// Its values are the game's to tune; what must hold is that it reads cleanly, names every area and
// names nothing that no field takes (a misspelt member would be ignored without a word).
TEST(FirebaseGameSettingsTest, TheShippedAssetReadsCleanlyAndNamesEveryAreaAndOnlyRealFields) {
    const zrtest::LogCapture log;
    EXPECT_NE(engine::Resources::Load<FirebaseGameSettings>("FirebaseConfigs/CoreSettings"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0);

    std::ifstream file(engine::Resources::Root() / "FirebaseConfigs/CoreSettings.json");
    ASSERT_TRUE(file);
    const nlohmann::json asset = nlohmann::json::parse(file);
    const nlohmann::json fields = engine::RecordJson::Write(FirebaseGameSettings{});
    for (const auto& [area, value] : fields.items()) EXPECT_TRUE(asset.contains(area)) << area;
    std::vector<std::string> unknown;
    CollectUnknownMembers(asset, fields, "", unknown);
    EXPECT_EQ(unknown, std::vector<std::string>{});
}

// The asset names a start delay and a location of its own; each case overlays a remote text on it.
constexpr const char* ASSET = R"({"ads": {"interstitial": {"startDelay": 15000,
    "locations": [{"location": "interstitial_after_scan", "canShow": true, "impressionsThreshold": [0.2, 0.4]}]}}})";

struct RemoteCase {
    const char* name;
    const char* remote;
    std::function<void(const AdsInterstitial&)> check;
};

void PrintTo(const RemoteCase& remoteCase, std::ostream* out) { *out << remoteCase.name; }

class RemoteOverlayTest : public testing::TestWithParam<RemoteCase> {
protected:
    std::shared_ptr<FirebaseGameSettings> LoadAsset() {
        m_assets.Write("FirebaseConfigs/CoreSettings.json", ASSET);
        return std::static_pointer_cast<FirebaseGameSettings>(
            FirebaseGameSettings::CopyAsset("FirebaseConfigs/CoreSettings"));
    }

    zrtest::TempAssetsFolder m_assets;
};

TEST_P(RemoteOverlayTest, ChangesOnlyWhatTheFieldNamesName) {
    const auto settings = LoadAsset();
    ASSERT_NE(settings, nullptr);
    settings->OverrideValues(GetParam().remote);
    GetParam().check(settings->Ads().Interstitials());
}

void ExpectAssetValues(const AdsInterstitial& interstitial) {
    EXPECT_EQ(interstitial.StartDelay(), 15000);
    EXPECT_EQ(interstitial.GlobalCooldown(), 40000);  // the asset is silent: the default
    ASSERT_EQ(interstitial.Locations().size(), 1u);
    EXPECT_EQ(interstitial.Locations()[0].Location(), "interstitial_after_scan");
    EXPECT_EQ(interstitial.Locations()[0].ImpressionsThreshold(), (std::vector<float>{0.2f, 0.4f}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteOverlayTest,
    testing::Values(
        RemoteCase{"NoRemoteValue", "{}", ExpectAssetValues},
        RemoteCase{"ANestedMemberLeavesItsSiblings", R"({"ads": {"interstitial": {"globalCooldown": 5000}}})",
                   [](const AdsInterstitial& interstitial) {
                       EXPECT_EQ(interstitial.GlobalCooldown(), 5000);
                       EXPECT_EQ(interstitial.StartDelay(), 15000);
                       EXPECT_EQ(interstitial.Locations()[0].Location(), "interstitial_after_scan");
                   }},
        RemoteCase{"AnArrayIsReplacedWhole",
                   R"({"ads": {"interstitial": {"locations": [{"location": "a"}, {"location": "b", "cooldown": 9}]}}})",
                   [](const AdsInterstitial& interstitial) {
                       const auto& locations = interstitial.Locations();
                       ASSERT_EQ(locations.size(), 2u);
                       EXPECT_EQ(locations[0].Location(), "a");
                       EXPECT_FALSE(locations[0].CanShow());  // a new element starts from its defaults
                       EXPECT_TRUE(locations[0].ImpressionsThreshold().empty());
                       EXPECT_EQ(locations[1].Cooldown(), 9);
                   }},
        RemoteCase{"PropertyNamesChangeNothing",
                   R"({"Ads": {"Interstitials": {"GlobalCooldown": 1}}, "ads": {"Interstitials": {"StartDelay": 2}}})",
                   ExpectAssetValues},
        RemoteCase{"AValueOfTheWrongKindKeepsTheField",
                   R"({"ads": {"interstitial": {"startDelay": "soon", "locations": 3}}})", ExpectAssetValues}),
    [](const testing::TestParamInfo<RemoteCase>& info) { return std::string(info.param.name); });

TEST(FirebaseGameSettingsTest, RemoteTextThatIsNotJsonKeepsTheValuesAndIsLogged) {
    zrtest::SdkLogCapture log;
    FirebaseGameSettings settings;
    settings.name = "CoreSettings";
    settings.OverrideValues(R"({"audio": {"enableMusic": false})");

    EXPECT_TRUE(settings.Audio().EnableMusic());
    EXPECT_TRUE(log.Contains("Could not update Scriptable object: CoreSettings with JSON, because - "));
}

}  // namespace
}  // namespace ZRFirebase
