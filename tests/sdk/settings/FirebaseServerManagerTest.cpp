// The server component: settings objects from their assets and the remote JSON, kept and fresh
// objects, the cache by name and type, confined resource paths, and the minimum-version check.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "sdk/settings/FirebaseGameSettings.h"
#include "sdk/settings/FirebaseServerManager.h"
#include "sdk/settings/HalvornLevel.h"
#include "sdk/settings/LevelOrder.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/sdk/settings/RemoteSettingsFixture.h"

namespace ZRFirebase {
namespace {

using Ids = std::vector<std::string>;

// Builds on a fixture that supplies the server component, a temporary assets folder and a remote
// the tests can fill. SetRemote only prepares a value; it is read after StartOnline or
// NextRemoteUpdate.
class FirebaseServerManagerTest : public zrtest::RemoteSettingsFixture {
protected:
    // A level order asset named `name` under "Levels".
    void WriteOrder(const std::string& name, const char* json) const {
        // The file name carries ".json", while requests use the bare name and give the
        // subdirectory separately.
        m_assets.Write("FirebaseConfigs/Levels/" + name + ".json", json);
    }
    // The last argument decides whether the server holds on to the object it makes; a name already
    // held is answered with the held object either way.
    [[nodiscard]] std::shared_ptr<LevelOrder> GetOrder(const std::string& name, bool keepInMemory) const {
        return m_server->Get<LevelOrder>(name, LevelOrder::SUB_DIRECTORY, keepInMemory);
    }
};

TEST_F(FirebaseServerManagerTest, AnObjectNotKeptIsAFreshCopyOfItsAssetAtEveryRequest) {
    WriteOrder("LevelOrder", R"({"orderedLevelIDs": ["C01", "C02"]})");

    const auto first = GetOrder("LevelOrder", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OrderedLevelIDs(), (Ids{"C01", "C02"}));
    // Changes this copy alone. Had the server handed out a shared object, the second request would
    // read "changed".
    first->SetOrderedLevelIDs({"changed"});

    const auto second = GetOrder("LevelOrder", false);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->OrderedLevelIDs(), (Ids{"C01", "C02"}));
}

TEST_F(FirebaseServerManagerTest, AKeptObjectIsTheSameObjectAtEveryRequest) {
    WriteOrder("LevelOrder", R"({"orderedLevelIDs": ["C01"]})");

    const auto first = GetOrder("LevelOrder", true);
    ASSERT_NE(first, nullptr);
    // The reverse of the case above: a change made by one holder is seen by all who ask later,
    // because they get the same pointer.
    first->SetOrderedLevelIDs({"changed by the game"});

    EXPECT_EQ(GetOrder("LevelOrder", true), first);
    EXPECT_EQ(first->OrderedLevelIDs(), Ids{"changed by the game"});
}

TEST_F(FirebaseServerManagerTest, AMissingAssetAnswersNoneAndIsLogged) {
    // A remote value exists for the name, yet the answer is still null: remote JSON is laid over
    // an asset and cannot stand in for one.
    SetRemote("C09", R"({"clientID": "C09"})");
    ASSERT_TRUE(StartOnline());

    EXPECT_EQ(m_server->Get<HalvornLevel>("C09", "Levels", false), nullptr);
    EXPECT_TRUE(
        m_sdkLog.Contains("FirebaseServerManager - Could not find 'Resources/FirebaseConfigs/Levels/C09 "
                          "scriptable object'!"));
}

// Kept objects are found by name first and their type is checked afterwards, so one name cannot
// serve two types at once.
TEST_F(FirebaseServerManagerTest, AnObjectKeptUnderTheNameAsAnotherTypeAnswersNoneForThatType) {
    WriteOrder("Shared", R"({"orderedLevelIDs": ["C01"]})");
    const auto kept = GetOrder("Shared", true);
    ASSERT_NE(kept, nullptr);

    // Asks without keeping, and still meets the kept object instead of loading the asset afresh as
    // a HalvornLevel.
    EXPECT_EQ(m_server->Get<HalvornLevel>("Shared", "Levels", false), nullptr);
    EXPECT_TRUE(m_sdkLog.Contains("'Shared' is kept as a ZRFirebase.LevelOrder, not a ZRFirebase.HalvornLevel"));
    // The failed request has not disturbed the kept object, and passing false does not bring a
    // fresh copy once one is kept.
    EXPECT_EQ(GetOrder("Shared", false), kept);
}

TEST_F(FirebaseServerManagerTest, TheUntypedRequestNeedsASettingsClass) {
    WriteOrder("LevelOrder", R"({"orderedLevelIDs": ["C01"]})");

    const auto object = m_server->Get("LevelOrder", typeid(LevelOrder), "Levels", false);
    ASSERT_NE(object, nullptr);
    // Looks at the object's runtime type, since the untyped request returns it through a base
    // pointer.
    EXPECT_EQ(typeid(*object), typeid(LevelOrder));
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared too. It
    // names the type with a dot, not with "::".
    try {
        // A record, but not a settings object.
        static_cast<void>(m_server->Get("LevelOrder", typeid(ZRGameSettings::Audio), "Levels", false));
        ADD_FAILURE() << "no argument error";
    } catch (const ZRCore::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Type 'ZRGameSettings.Audio' must derive from FirebaseScriptableObject.");
    }
}

TEST_F(FirebaseServerManagerTest, NamesThatWouldLeaveTheResourcesReachNoFile) {
    // This file exists where "../CoreSettings" points, so a null answer for that name comes from
    // refusing the path and not from a missing file.
    m_assets.Write("FirebaseConfigs/CoreSettings.json", "{}");
    m_assets.Write("../secret.json", R"({"orderedLevelIDs": ["stolen"]})");  // beside the resources folder
    // Requests start in FirebaseConfigs/Levels. Three steps up lead out of the resources folder to
    // secret.json; the third name enters C01 first and needs a fourth step. The second stays
    // inside the resources but leaves its subdirectory. The last is absolute, which a
    // std::filesystem join would put in place of the folder.
    const std::vector<std::string> names = {"../../../secret", "../CoreSettings", "C01/../../../../secret",
                                            (m_assets.Outside() / "secret").string()};
    for (const auto& name : names) EXPECT_EQ(GetOrder(name, false), nullptr) << name;
    // A refused name is logged just like a missing asset, once for each of the four.
    EXPECT_EQ(m_sdkLog.Count("Could not find"), static_cast<int>(names.size()));
}

// The real assets, which the game ships.
class ShippedLevelsTest : public zrtest::EngineTest {};

// Guards the shipped data: an id added to the order without a level file of that name, or with a
// file whose client id differs, fails here.
TEST_F(ShippedLevelsTest, TheLevelOrderHasALevelForEveryId) {
    // The component is not initialised, so the assets are read with no remote values over them.
    auto* server = engine::GameObject::Create("Boot")->AddComponent<FirebaseServerManager>();
    const auto order = server->Get<LevelOrder>(LevelOrder::NAME, LevelOrder::SUB_DIRECTORY, false);
    ASSERT_NE(order, nullptr);
    // An empty order would let the loop below pass without checking a single level.
    ASSERT_FALSE(order->OrderedLevelIDs().empty());
    for (const auto& id : order->OrderedLevelIDs()) {
        const auto level = server->Get<HalvornLevel>(id, LevelOrder::SUB_DIRECTORY, false);
        ASSERT_NE(level, nullptr) << id;
        EXPECT_EQ(level->ClientID(), id);
    }
}

// The third layer: the remote JSON under the object's name, by field name.
TEST_F(FirebaseServerManagerTest, TheRemoteJsonOverlaysTheAssetCopyAtEveryRequest) {
    m_assets.Write("FirebaseConfigs/CoreSettings.json", R"({"gameCore": {"timeoutOnSubsequentBoots": 2000}})");
    // Sets a different member of the same nested object, so the asset's 2000 survives only if the
    // overlay goes member by member.
    SetRemote("CoreSettings", R"({"gameCore": {"enableBankAnalytics": true}})");
    ASSERT_TRUE(StartOnline());

    const auto settings = m_server->Get<FirebaseGameSettings>("CoreSettings", "", false);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->GameCore().EnableBankAnalytics());
    EXPECT_EQ(settings->GameCore().TimeoutOnSubsequentBoots(), 2000);
}

TEST_F(FirebaseServerManagerTest, RemoteTextThatIsNotJsonKeepsTheAssetValuesAtEveryRequest) {
    m_assets.Write("FirebaseConfigs/CoreSettings.json", R"({"gameCore": {"timeoutOnSubsequentBoots": 2000}})");
    // The text breaks off after the colon, so it cannot be parsed.
    SetRemote("CoreSettings", R"({"gameCore": )");
    ASSERT_TRUE(StartOnline());

    // Two requests give two log lines: each one makes a new copy and tries the remote text again.
    for (int request = 0; request < 2; ++request) {
        const auto settings = m_server->Get<FirebaseGameSettings>("CoreSettings", "", false);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->GameCore().TimeoutOnSubsequentBoots(), 2000);
    }
    EXPECT_EQ(m_sdkLog.Count("Could not update Scriptable object: CoreSettings with JSON, because - "), 2);
}

// Two identical orders differ only in being kept or not, which isolates what keeping does when a
// remote value goes away.
TEST_F(FirebaseServerManagerTest, AKeptObjectHoldsARemoteValueThatALaterUpdateDrops) {
    WriteOrder("Kept", R"({"orderedLevelIDs": ["asset"]})");
    WriteOrder("Fresh", R"({"orderedLevelIDs": ["asset"]})");
    SetRemote("Kept", R"({"orderedLevelIDs": ["remote"]})");
    SetRemote("Fresh", R"({"orderedLevelIDs": ["remote"]})");
    ASSERT_TRUE(StartOnline());
    EXPECT_EQ(GetOrder("Kept", true)->OrderedLevelIDs(), Ids{"remote"});
    EXPECT_EQ(GetOrder("Fresh", false)->OrderedLevelIDs(), Ids{"remote"});

    // An empty object names no field, so laying it over a kept object would change nothing. Only a
    // new copy of the asset brings "asset" back.
    SetRemote("Kept", "{}");
    SetRemote("Fresh", "{}");
    ASSERT_TRUE(NextRemoteUpdate());

    EXPECT_EQ(GetOrder("Kept", true)->OrderedLevelIDs(), Ids{"remote"});
    EXPECT_EQ(GetOrder("Fresh", false)->OrderedLevelIDs(), Ids{"asset"});
}

TEST_F(FirebaseServerManagerTest, TheSegmentIsTheRemoteGroup) {
    // Before the first remote values there is no group, and the answer is nullopt instead of an
    // empty or default one.
    EXPECT_EQ(m_server->GetGameSegmentId(), std::nullopt);
    SetRemote("abGroup", "B");
    ASSERT_TRUE(StartOnline());
    EXPECT_EQ(m_server->GetGameSegmentId(), "B");
    EXPECT_TRUE(m_server->HasConnected());
}

// Ends just before the minimum version. Tests append a version to look for one particular request,
// or use it bare to match any.
constexpr const char* UPGRADE = "Showing Force Upgrade popup, app version: 2.0.6.4408, min version: ";

struct MinimumVersionCase {
    const char* minVersion;
    bool shows;
};

void PrintTo(const MinimumVersionCase& minimum, std::ostream* out) { *out << minimum.minVersion; }

class MinimumVersionTest : public FirebaseServerManagerTest, public testing::WithParamInterface<MinimumVersionCase> {};

TEST_P(MinimumVersionTest, AsksForAnUpgradeOnlyWhenTheApplicationIsOlder) {
    SetRemote("minVersion", GetParam().minVersion);
    ASSERT_TRUE(StartOnline());
    // The check waits for loading to finish; without this step the cases that expect a popup would
    // find none.
    CompleteLoading();
    EXPECT_EQ(m_sdkLog.Count(UPGRADE + std::string(GetParam().minVersion)), GetParam().shows ? 1 : 0);
}

// The built version is 2.0.6.4408. "2.0.6" has no fourth part and does not count as newer, an
// equal version passes, 4409 is newer by one in the last part, and in "2.0.7" the third part
// decides.
INSTANTIATE_TEST_SUITE_P(AgainstTheBuiltVersion, MinimumVersionTest,
                         testing::Values(MinimumVersionCase{"2.0.6", false}, MinimumVersionCase{"2.0.6.4408", false},
                                         MinimumVersionCase{"2.0.6.4409", true}, MinimumVersionCase{"2.0.7", true}));

TEST_F(FirebaseServerManagerTest, TheUpgradeIsAskedForOnceAfterLoadingAndNeverAgainInTheRun) {
    SetRemote("minVersion", "2.0.7");
    ASSERT_TRUE(StartOnline());
    EXPECT_FALSE(m_sdkLog.Contains(UPGRADE));  // still loading

    CompleteLoading();
    EXPECT_EQ(m_sdkLog.Count(UPGRADE + std::string("2.0.7")), 1);
    // A still higher minimum would be reason enough to ask again, so the count staying at 1 shows
    // that the run's single request is used up.
    SetRemote("minVersion", "2.0.8");
    ASSERT_TRUE(NextRemoteUpdate());
    CompleteLoading();
    // Counts the bare prefix, so a second request would be noticed whichever version it named.
    EXPECT_EQ(m_sdkLog.Count(UPGRADE), 1);
}

// The opposite order to the case above: loading ends with no minimum set, so the update itself has
// to trigger the check.
TEST_F(FirebaseServerManagerTest, AMinimumVersionAfterLoadingIsCheckedAtTheNextUpdate) {
    ASSERT_TRUE(StartOnline());
    CompleteLoading();
    SetRemote("minVersion", "3.0");
    ASSERT_TRUE(NextRemoteUpdate());
    EXPECT_EQ(m_sdkLog.Count(UPGRADE + std::string("3.0")), 1);
}

TEST_F(FirebaseServerManagerTest, AnInvalidMinimumVersionIsLoggedAndTheOtherSubscribersStillHearTheUpdate) {
    SetRemote("minVersion", "2.x");
    ASSERT_TRUE(StartOnline());
    CompleteLoading();
    int later = 0;
    // Subscribed after the server has started, to show that the bad version does not break off the
    // update for others.
    const ZRCore::Subscription after = RemoteConfigManager::OnRemoteConfigUpdated().Subscribe([&later] { ++later; });

    ASSERT_TRUE(NextRemoteUpdate());
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(m_sdkLog.Contains(UPGRADE));
    // Logged once when loading ends and once at the update: a version that cannot be read does not
    // use up the check.
    EXPECT_EQ(m_sdkLog.Count("'2.x' is not a valid minVersion"), 2);
}

}  // namespace
}  // namespace ZRFirebase
