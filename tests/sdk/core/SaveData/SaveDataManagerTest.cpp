/*
 * Drives SaveDataManager through a bucket's whole life: registration, loading from preferences,
 * key moves, cloud callbacks, saving, deletion and the next start. Template buckets and fake
 * server components let each test assemble its own configuration, and the order of events is read
 * from captured log lines, recorded calls and a shared hook list. Stored values must be put in the
 * preferences before Initialise, because that is when the buckets load. Tests about durability
 * read the file through a second store or kill a child process, so values held only in memory
 * cannot pass for saved ones.
 */
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/prefs/PreferencesStore.h"
#include "sdk/core/Interface/SaveDataInterface.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/CloudSaveTask.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/SaveData/BucketGDPR.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/BucketProducts.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/SaveData/PushNotificationsBucket.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/VornaMarketManager.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/RunChildAndKill.h"

namespace ZRCore::SaveData {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// The thirteen core buckets, in registration order.
[[nodiscard]] const std::vector<std::string>& CoreBuckets() {
    // The order is part of the expectation, because tests compare this list directly with the
    // order of load and save log lines. Adding, removing or moving a core bucket in the manager
    // means changing this list too.
    static const std::vector<std::string> keys = {"BUCKET_DEVICE",
                                                  "BUCKET_USE_STATS",
                                                  "BUCKET_DEBUG",
                                                  "BUCKET_GAME_CORE",
                                                  "BUCKET_CORE",
                                                  "BUCKET_ADS",
                                                  "GDPR",
                                                  "Audio",
                                                  "BUCKET_RATING",
                                                  "BUCKET_HAPTIC_MANAGER",
                                                  "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE",
                                                  "BUCKET_ANALYTICS",
                                                  "BUCKET_ATTRIBUTION"};
    return keys;
}

// Appends to a copy, so the shared list stays as it is for later callers.
[[nodiscard]] std::vector<std::string> CoreBucketsAnd(std::vector<std::string> more) {
    std::vector<std::string> keys = CoreBuckets();
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Carries a string literal as a template argument, which a plain pointer to a literal cannot do. N
// is deduced and counts the terminating null: "SERVER_A" gives N = 9 and a view of 8 characters.
template <std::size_t N>
struct BucketName {
    // Implicit, so that a bucket type is named by a plain literal.
    constexpr BucketName(const char (&text)[N]) { std::copy_n(text, N, m_text); }
    [[nodiscard]] constexpr std::string_view View() const { return {m_text, N - 1}; }
    // Public because a class type used as a template argument may not have private members.
    char m_text[N];
};

// The key is part of the type: different literals give different bucket types, while repeating a
// literal names the same type again. The registration fault tests rely on both. The key view stays
// valid because a class-type template argument has static storage.
template <BucketName Name>
class NamedBucket : public BucketBase {
public:
    [[nodiscard]] std::string_view GetBucketKey() const override { return Name.View(); }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }
};

// The order in which the manager ran the buckets' key hooks.
std::vector<std::string> s_hookCalls;

// Removes its "obsolete" key as an old key; records both hooks.
template <BucketName Name>
class HookedBucket : public NamedBucket<Name> {
public:
    // Records the call before moving anything, so the list shows the order in which the manager
    // entered the hooks.
    void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager) override {
        s_hookCalls.push_back("transfer " + std::string(Name.View()));
        MoveKeys(saveDataManager);
    }
    void RemoveAnyOldKeys(SaveDataManager& /*saveDataManager*/) override {
        s_hookCalls.push_back("remove " + std::string(Name.View()));
        // The explicit this is required: the base class depends on the template parameter, and an
        // unqualified DeleteKey would not be looked up there.
        this->DeleteKey("obsolete");
    }

protected:
    // Moves nothing by default, so a bucket without keys to hand over still records its transfer
    // call.
    virtual void MoveKeys(SaveDataManager& /*saveDataManager*/) {}
};

class NewGameBucket final : public HookedBucket<"GAME_NEW"> {};

// Registered before NewGameBucket, and moves its "moved" key there.
class OldGameBucket final : public HookedBucket<"GAME_OLD"> {
protected:
    void MoveKeys(SaveDataManager& saveDataManager) override {
        // Sub-keys move with their key: "movedcoin" becomes "moved_herecoin". The target is
        // dereferenced unchecked, so a test that registers OldGameBucket must register
        // NewGameBucket too.
        TransferKeyAndSubkeys("moved", "moved_here", *saveDataManager.GetBucket<NewGameBucket>());
    }
};

template <typename T>
[[nodiscard]] T* Component() {
    // A new GameObject for each call, so two components of the same type are separate instances.
    return engine::GameObject::Create("Boot")->AddComponent<T>();
}

// A server component with buckets of its own and no cloud saving.
template <typename... OwnBuckets>
class Server : public ServerInterface {
public:
    // The comma fold runs from left to right, so the order of the template arguments is the order
    // of registration. An empty pack registers nothing.
    void RegisterBuckets(SaveDataManager& saveDataManager) override {
        (saveDataManager.RegisterBucket<OwnBuckets>(), ...);
    }
    [[nodiscard]] IServer* GetServer() override { return nullptr; }
    [[nodiscard]] std::string GetBackendName() const override { return "Test"; }
    [[nodiscard]] std::optional<std::string> GetPlayerID() const override { return std::nullopt; }
    [[nodiscard]] std::optional<std::string> GetGameSegmentId() const override { return std::nullopt; }
    [[nodiscard]] bool HasPlayer() const override { return false; }
    [[nodiscard]] std::string GetGameSegmentedSessionId() const override { return {}; }
};

// A server component that offers cloud saving: records the cloud calls it receives and answers each
// with the next scripted task (null: it starts no operation).
class CloudServer final : public Server<> {
public:
    // This switch marks the server as offering cloud saving. The plain Server<> does not set it,
    // and the manager passes over it when it picks the server to connect.
    CloudServer() { SetRemoteBuckets(true); }

    [[nodiscard]] std::shared_ptr<CloudSaveTask> LoadFromCloudServer(const Buckets& buckets,
                                                                     const BucketsByKey& byKey) override {
        return Record("load", buckets, byKey);
    }
    [[nodiscard]] std::shared_ptr<CloudSaveTask> SaveOnCloudServer(const Buckets& buckets, const BucketsByKey& byKey,
                                                                   bool init) override {
        // The start-up upload gets a label of its own, so that tests can tell it from an ordinary
        // save.
        return Record(init ? "save init" : "save", buckets, byKey);
    }
    // Keeping the callbacks lets a test fire them when it chooses. An empty one also shows that
    // the manager did not connect this server.
    void RegisterInitialisationCallback(Callback callback) override { m_initialise = std::move(callback); }
    void RegisterRestoreCallback(Callback callback) override { m_restore = std::move(callback); }

    std::vector<std::string> m_calls;
    std::vector<std::shared_ptr<CloudSaveTask>> m_answers;  // handed out in order, then null
    Callback m_initialise;
    Callback m_restore;

private:
    std::shared_ptr<CloudSaveTask> Record(const char* call, const Buckets& buckets, const BucketsByKey& byKey) {
        m_calls.push_back(call);
        // The list and the map must describe the same set of buckets; a bucket missing from one of
        // them shows as a difference in size.
        EXPECT_EQ(buckets.size(), byKey.size());
        if (m_answers.empty()) return nullptr;
        // Copied out before the erase, which destroys the element that front() refers to.
        auto answer = m_answers.front();
        m_answers.erase(m_answers.begin());
        return answer;
    }
};

template <typename... Buckets>
class GameSaveData final : public Interface::SaveDataInterface {
public:
    void RegisterProjectBuckets(SaveDataManager& saveDataManager) override {
        (saveDataManager.RegisterBucket<Buckets>(), ...);
    }
};

class SaveDataManagerTest : public zrtest::SaveDataFixture {
protected:
    // The hook list is global and outlives a test, so calls left by an earlier test in the same
    // process must be dropped.
    SaveDataManagerTest() { s_hookCalls.clear(); }

    // Values in the preferences file before the start that is tested.
    void Store(const std::map<std::string, std::string>& stored) {
        for (const auto& [key, text] : stored) PlayerPrefs::SetString(key, text);
        // Commits the values to the file before the manager starts. A failed ASSERT only leaves
        // this helper, not the test, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // Parsed, so that comparisons do not depend on the order of keys or on spacing in the text.
    [[nodiscard]] static json Table(const BucketBase& bucket) { return json::parse(bucket.ToJson()); }

    SaveDataManager m_manager;
};

TEST_F(SaveDataManagerTest, RegistersLoadsAndSavesCoreThenServerThenMarketThenGameBuckets) {
    auto* serverA = Component<Server<NamedBucket<"SERVER_A">, NamedBucket<"SERVER_A2">>>();
    auto* serverB = Component<Server<NamedBucket<"SERVER_B">>>();
    auto* market = Component<ZRVorna::VornaMarketManager>();
    auto* game = Component<GameSaveData<PushNotificationsBucket, NamedBucket<"GAME_BUCKET">>>();

    // The null between the two servers must be skipped without disturbing the order of the others.
    m_manager.Initialise(game, {serverA, nullptr, serverB}, market);

    const std::vector<std::string> expected =
        CoreBucketsAnd({"SERVER_A", "SERVER_A2", "SERVER_B", "BUCKET_PRODUCTS", "PUSH_NOTIFICATIONS", "GAME_BUCKET"});
    EXPECT_EQ(BucketsLogged("decompressed data"), expected);

    // Written last to first: the save still goes in registration order.
    for (auto key = expected.rbegin(); key != expected.rend(); ++key) {
        BucketBase* bucket = m_manager.GetBucketForKey(*key);
        ASSERT_NE(bucket, nullptr) << *key;
        EXPECT_EQ(bucket->GetBucketKey(), *key);
        // Any write marks the bucket as changed; without it the save would pass the bucket over
        // and log nothing for it.
        bucket->SetInt("k", 1);
    }
    // Drops the lines logged while loading, so the first remaining line is the first one of the
    // save.
    m_sdkLog.Clear();
    m_manager.Save();
    EXPECT_EQ(BucketsLogged("saved to disk"), expected);
    ASSERT_FALSE(m_sdkLog.Lines().empty());
    EXPECT_THAT(m_sdkLog.Lines().front(), HasSubstr("SAVE_DATA MESSAGE :: Saving data"));
}

TEST_F(SaveDataManagerTest, WithNothingElseConfiguredOnlyTheCoreBucketsExist) {
    m_manager.Initialise(nullptr, {}, nullptr);

    EXPECT_EQ(BucketsLogged("decompressed data"), CoreBuckets());
    ASSERT_NE(m_manager.GetBucket<BucketCore>(), nullptr);
    EXPECT_EQ(m_manager.GetBucketForKey("BUCKET_CORE"), m_manager.GetBucket<BucketCore>());
    EXPECT_EQ(m_manager.GetBucketForKey("BUCKET_PRODUCTS"), nullptr);
    // A known bucket type that nobody registered answers null, just as its key does, and is not
    // created on demand.
    EXPECT_EQ(m_manager.GetBucket<BucketProducts>(), nullptr);
    EXPECT_EQ(m_manager.GetBucketForKey(""), nullptr);
}

TEST_F(SaveDataManagerTest, OnlyTheFirstServerOfferingCloudSavingIsConnected) {
    auto* local = Component<Server<>>();
    auto* first = Component<CloudServer>();
    auto* second = Component<CloudServer>();
    m_manager.Initialise(nullptr, {local, nullptr, first, second}, nullptr);

    EXPECT_TRUE(Logged("SAVE_DATA MESSAGE :: Initialising cloud save"));
    // Both callbacks are handed to the first capable server, although a local server and a null
    // stand before it in the list.
    EXPECT_TRUE(first->m_initialise && first->m_restore);
    EXPECT_FALSE(second->m_initialise || second->m_restore);

    // No bucket changed: nothing is written, but the cloud save still starts. Its server starts no
    // operation, which leaves no trace.
    m_sdkLog.Clear();
    m_manager.Save();
    m_manager.Save();
    // Two calls, so an answer of null does not leave the manager believing that a cloud save is
    // still running.
    EXPECT_EQ(first->m_calls, (std::vector<std::string>{"save", "save"}));
    EXPECT_TRUE(second->m_calls.empty());
    EXPECT_FALSE(Logged("ERROR"));
}

// DoNotSave also holds back the cloud upload, not just the writes to disk.
TEST_F(SaveDataManagerTest, NoCloudSaveAfterDoNotSave) {
    auto* cloud = Component<CloudServer>();
    m_manager.Initialise(nullptr, {cloud}, nullptr);
    m_manager.DoNotSave();
    m_manager.Save();
    EXPECT_TRUE(cloud->m_calls.empty());
}

// One run of a cloud callback: which callback fires, how the load ends, and which calls,
// notifications and loading state must follow.
struct CloudCallbackCase {
    const char* name;
    bool restore;        // the restore callback, else the initialisation callback
    bool loadFails;
    std::vector<std::string> calls;
    bool bucketsUpdated;
    bool dependencyCompleted;
    const char* logged;  // a line fragment the routine logs
};
void PrintTo(const CloudCallbackCase& cloudCase, std::ostream* out) { *out << cloudCase.name; }

// Adds a loading manager and a counter of update notifications, the two places where the outcome
// of a cloud load becomes visible to the rest of the program.
class SaveDataManagerCloudTest : public SaveDataManagerTest, public testing::WithParamInterface<CloudCallbackCase> {
protected:
    void SetUp() override {
        SaveDataManagerTest::SetUp();
        Umbrella::InitialiseLoading(&m_loading);
    }
    void TearDown() override {
        // Umbrella holds only a pointer to m_loading, so it is withdrawn before the fixture and
        // its members are destroyed.
        Umbrella::InitialiseLoading(nullptr);
        SaveDataManagerTest::TearDown();
    }

    Loading::LoadingManager m_loading;
    int m_updates = 0;
    // The callback raises m_updates through this. The counter is declared first, so it is already
    // set to 0 when the subscription is made.
    ZRCore::Subscription m_onUpdated = SaveDataManager::BucketsUpdated().Subscribe([this] { ++m_updates; });
};

TEST_P(SaveDataManagerCloudTest, LoadsFromTheCloudAndTellsWhenTheBucketsChanged) {
    const CloudCallbackCase& cloudCase = GetParam();
    auto* cloud = Component<CloudServer>();
    m_manager.Initialise(nullptr, {cloud}, nullptr);
    auto save = std::make_shared<CloudSaveTask>();
    auto load = std::make_shared<CloudSaveTask>();
    // A restore only loads, so its first answer is the load. Initialisation uploads first and
    // therefore needs the save task ahead of it. Tasks in the wrong order would complete the wrong
    // operation.
    cloud->m_answers = cloudCase.restore ? std::vector{load} : std::vector{save, load};

    (cloudCase.restore ? cloud->m_restore : cloud->m_initialise)();
    // The routine advances with the frames, so it needs some to make its call before the tasks are
    // completed.
    RunFrames(3);
    save->Complete();  // the upload at start-up is waited for before the load starts
    RunFrames(3);
    // Nothing may be announced while the load is still open, even though the upload has finished.
    EXPECT_EQ(m_updates, 0);
    if (cloudCase.loadFails)
        load->Fail("server down");
    else
        load->Complete();
    RunFrames(3);

    EXPECT_EQ(cloud->m_calls, cloudCase.calls);
    EXPECT_EQ(m_updates, cloudCase.bucketsUpdated ? 1 : 0);
    // The cloud load is a loading dependency: progress reaches 1 once it is completed and stays at
    // 0 while it is pending.
    EXPECT_FLOAT_EQ(m_loading.Progress(), cloudCase.dependencyCompleted ? 1.0f : 0.0f);
    EXPECT_TRUE(Logged(cloudCase.logged));
}

// The two failures are treated differently. A failed restore still announces an update and
// completes its dependency, while a failed initialisation does neither.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, SaveDataManagerCloudTest,
    testing::Values(CloudCallbackCase{"Initialise", false, false, {"save init", "load"}, true, true,
                                      "Cloud Save - Initialise from server"},
                    // The dependency stays registered (loading does not wait for it) and no update is told.
                    CloudCallbackCase{"InitialiseWithAFailedLoad", false, true, {"save init", "load"}, false, false,
                                      "Cloud Save - Initialise from server"},
                    CloudCallbackCase{"Restore", true, false, {"load"}, true, true, "Cloud Save - Restore from server"},
                    CloudCallbackCase{"RestoreWithAFailedLoad", true, true, {"load"}, true, true,
                                      "SAVE_DATA MESSAGE :: Cloud Save - Couldn't restore from server :server down"}),
    [](const auto& info) { return std::string(info.param.name); });

// One trigger, and whether it must save; changeBucket separates writing a changed bucket from
// flushing the store.
struct SaveCase {
    const char* name;
    bool changeBucket;
    std::function<void(SaveDataManager&)> act;
    bool saves;
};
void PrintTo(const SaveCase& saveCase, std::ostream* out) { *out << saveCase.name; }

class SaveDataManagerSaveTest : public SaveDataManagerTest, public testing::WithParamInterface<SaveCase> {};

// Tells two effects apart: the bucket's text being rewritten, and the preferences being flushed to
// the file. An unchanged bucket skips the first, but the second still happens.
TEST_P(SaveDataManagerSaveTest, WritesOnlyChangedBucketsAndFlushesTheStore) {
    const std::string coreText = R"({"COUNTRY_CODE":"GB"})";
    const std::string adsText = R"({"custom_firebase_ad":4})";
    ASSERT_NO_FATAL_FAILURE(Store({{"BUCKET_CORE", coreText}, {"BUCKET_ADS", adsText}}));
    m_manager.Initialise(nullptr, {}, nullptr);
    // Only the ads bucket is changed, from 4 to 5; the core bucket stays as the one that must not
    // be rewritten.
    if (GetParam().changeBucket) m_manager.GetBucket<BucketAds>()->SetInt("custom_firebase_ad", 5);
    // A value outside the buckets, which reaches the file only if the store itself is flushed.
    PlayerPrefs::SetInt("pending", 1);

    GetParam().act(m_manager);

    // For "SaveUnchanged" this is false although the trigger saves, and for "Resume" it is false
    // although the bucket changed.
    const bool adsWritten = GetParam().saves && GetParam().changeBucket;
    EXPECT_EQ(PlayerPrefs::GetString("BUCKET_CORE"), coreText);
    // Any difference is enough here, because a written bucket is not stored as the plain JSON that
    // the test put there.
    EXPECT_EQ(PlayerPrefs::GetString("BUCKET_ADS") != adsText, adsWritten);
    // Buckets that were neither stored nor changed must not leave empty entries behind.
    for (const std::string& key : CoreBuckets())
        EXPECT_EQ(PlayerPrefs::HasKey(key), key == "BUCKET_CORE" || key == "BUCKET_ADS") << key;

    // What another store reads from the file is what the flush committed.
    const platform::PreferencesStore file(m_prefsFile);
    EXPECT_EQ(file.HasKey("pending"), GetParam().saves);
    EXPECT_EQ(file.GetString("BUCKET_ADS"), adsWritten ? PlayerPrefs::GetString("BUCKET_ADS") : adsText);
    EXPECT_EQ(file.GetString("BUCKET_CORE"), coreText);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, SaveDataManagerSaveTest,
    testing::Values(SaveCase{"Save", true, [](SaveDataManager& m) { m.Save(); }, true},
                    SaveCase{"SaveUnchanged", false, [](SaveDataManager& m) { m.Save(); }, true},
                    SaveCase{"Pause", true, [](SaveDataManager& m) { m.DoOnApplicationPause(true); }, true},
                    SaveCase{"Resume", true, [](SaveDataManager& m) { m.DoOnApplicationPause(false); }, false},
                    SaveCase{"Quit", true, [](SaveDataManager& m) { m.DoOnApplicationQuit(); }, true},
                    SaveCase{"AfterDoNotSave", true,
                             [](SaveDataManager& m) {
                                 // The quit handler also saves, so it is called after Save to show
                                 // that it obeys the same switch.
                                 m.DoNotSave();
                                 m.Save();
                                 m.DoOnApplicationQuit();
                             },
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveDataManagerTest, QuitIsLoggedUnderTheServerSystem) {
    m_manager.Initialise(nullptr, {}, nullptr);
    m_manager.DoOnApplicationQuit();
    EXPECT_TRUE(Logged("SERVER MESSAGE :: DoOnApplicationQuit"));
}

TEST_F(SaveDataManagerTest, KeyMovesRunOnceEveryBucketHasLoadedAndOldKeysGoAfterThem) {
    ASSERT_NO_FATAL_FAILURE(Store({{"GAME_OLD", R"({"moved":5,"movedcoin":6,"obsolete":1,"kept":2})"},
                                   {"GAME_NEW", R"({"existing":3,"obsolete":4})"}}));
    auto* game = Component<GameSaveData<OldGameBucket, NewGameBucket>>();

    m_manager.Initialise(game, {}, nullptr);

    // Both transfers come before the first removal, so an old key can still be moved by one bucket
    // before another bucket's clean-up runs.
    EXPECT_THAT(s_hookCalls,
                ElementsAre("transfer GAME_OLD", "transfer GAME_NEW", "remove GAME_OLD", "remove GAME_NEW"));
    // Had NewGameBucket loaded after the move, its stored table would have replaced the moved keys.
    EXPECT_EQ(Table(*m_manager.GetBucket<NewGameBucket>()),
              (json{{"existing", 3}, {"moved_here", 5}, {"moved_herecoin", 6}}));
    // Only "kept" is left: the two moved keys went to the other bucket and the hook deleted
    // "obsolete".
    EXPECT_EQ(Table(*m_manager.GetBucket<OldGameBucket>()), (json{{"kept", 2}}));

    m_manager.Save();
    // Moving and removing keys counts as a change in both buckets, while the untouched core
    // buckets are not written.
    EXPECT_THAT(BucketsLogged("saved to disk"), ElementsAre("GAME_OLD", "GAME_NEW"));
}

// Damage in one bucket must stay in that bucket: start-up goes on, the other tables load and the
// key hooks still run.
TEST_F(SaveDataManagerTest, AnUndecodableBucketIsLoggedAndStartsEmptyWhileTheOthersLoad) {
    // JSON that breaks off after the colon, so parsing it must fail.
    const std::string broken = R"({"COUNTRY_CODE":)";
    ASSERT_NO_FATAL_FAILURE(Store(
        {{"BUCKET_CORE", broken}, {"BUCKET_ADS", R"({"custom_firebase_ad":4})"}, {"GAME_OLD", R"({"moved":5})"}}));
    auto* game = Component<GameSaveData<OldGameBucket, NewGameBucket>>();

    ASSERT_NO_THROW(m_manager.Initialise(game, {}, nullptr));

    EXPECT_TRUE(Logged("DEFAULT ERROR :: Bucket 'BUCKET_CORE' could not be decoded: "));
    EXPECT_TRUE(Logged("it starts empty"));
    EXPECT_EQ(m_manager.GetBucket<BucketCore>()->ToJson(), "{}");
    EXPECT_EQ(m_manager.GetBucket<BucketAds>()->GetInt("custom_firebase_ad", 0), 4);
    std::vector<std::string> loaded = CoreBucketsAnd({"GAME_OLD", "GAME_NEW"});
    // The damaged bucket never reaches the line about decompressed data, so it is taken out of the
    // expected list.
    std::erase(loaded, "BUCKET_CORE");
    EXPECT_EQ(BucketsLogged("decompressed data"), loaded);
    // Two hooks for each of the two game buckets.
    EXPECT_EQ(s_hookCalls.size(), 4u);
    EXPECT_EQ(m_manager.GetBucket<NewGameBucket>()->GetInt("moved_here", 0), 5);

    // The stored text stays until the bucket itself is written.
    m_manager.Save();
    // Starting empty does not count as a change, so this save leaves the damaged text where it is.
    EXPECT_EQ(PlayerPrefs::GetString("BUCKET_CORE"), broken);
    // The first real write marks the bucket as changed, and the next save then replaces the
    // damaged text.
    m_manager.GetBucket<BucketCore>()->SetString("COUNTRY_CODE", "GB");
    m_manager.Save();
    EXPECT_THAT(PlayerPrefs::GetString("BUCKET_CORE"), HasSubstr(R"("compressed":true)"));
    // Its copy outlives the overwrite, and the player saw the error without the SDK's log.
    EXPECT_EQ(PlayerPrefs::GetString("unreadable_copy_BUCKET_CORE"), broken);
    EXPECT_TRUE(m_log.Contains("kept under 'unreadable_copy_BUCKET_CORE'"));
}

// A copy from an earlier damage may hold the player's last good data: a later one goes beside it.
TEST_F(SaveDataManagerTest, ALaterUndecodableTextNeverReplacesAnEarlierCopy) {
    // Neither text is JSON. The first name for a copy is already taken, so the new text must go
    // under the name ending in "_2".
    ASSERT_NO_FATAL_FAILURE(Store({{"BUCKET_CORE", "second damage"}, {"unreadable_copy_BUCKET_CORE", "first damage"}}));
    m_manager.Initialise(nullptr, {}, nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("unreadable_copy_BUCKET_CORE"), "first damage");
    EXPECT_EQ(PlayerPrefs::GetString("unreadable_copy_BUCKET_CORE_2"), "second damage");
}

// Runs body in a child process, which reports on the pipe line by line and ends with the line "!";
// then kills it and answers the lines before "!".
[[nodiscard]] std::vector<std::string> RunChildAndReadReport(const std::function<void(int reportFd)>& body) {
    std::vector<std::string> lines;
    zrtest::RunChildAndKill(body, [&lines](int readFd) { return zrtest::ReadReport(readFd, lines); });
    return lines;
}

TEST_F(SaveDataManagerTest, WhatWasSavedSurvivesTheEndOfTheProcessAndNothingElse) {
    // The child opens the file itself: an open database must not cross a fork.
    PlayerPrefs::Close();
    // The child is killed rather than allowed to exit, so no destructor or quit handler can save
    // on its behalf.
    const std::vector<std::string> report = RunChildAndReadReport([this](int fd) {
        PlayerPrefs::Open(m_prefsFile);
        SaveDataManager manager;
        manager.Initialise(nullptr, {}, nullptr);
        Umbrella::InitialiseCoreUmbrella(nullptr, &manager, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        // Six writes touch four buckets, since three of them go to the usage statistics. That is
        // where the expected size of 4 below comes from.
        BucketUseStats::IncrementAndSetBootCount(1);
        BucketUseStats::SetInstallTime(1'700'000'000'123);
        BucketUseStats::SetAdRevenue(2.0f);
        BucketGDPR::SetAgreed("1.0", true);
        BucketGameCore::SetSimpleBankMoneyCore("coin", 5'000'000'000);
        BucketCore::SetCountryCode("GB");
        manager.Save();
        for (const std::string& key : CoreBuckets())
            if (PlayerPrefs::HasKey(key)) zrtest::Report(fd, key + "\t" + PlayerPrefs::GetString(key));
        // Changes after the last save die with the process.
        BucketCore::SetCountryCode("FR");
        BucketAds::SetCustomFirebaseAdCount(9);
        // Sent after the unsaved changes, so the kill comes when they exist in the child's memory.
        zrtest::Report(fd, "!");
    });

    std::map<std::string, std::string> saved;
    // Splits at the first tab: the bucket key stands before it and the stored text after it.
    for (const std::string& line : report) saved[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    EXPECT_THAT(saved, testing::SizeIs(4));
    const platform::PreferencesStore file(m_prefsFile);
    for (const std::string& key : CoreBuckets()) {
        // Must come before the next line, whose operator[] inserts an empty entry for a missing
        // key and would make contains answer true.
        EXPECT_EQ(file.HasKey(key), saved.contains(key)) << key;
        EXPECT_EQ(file.GetString(key), saved[key]) << key;
    }

    // Plays the next start of the application in the parent, which must be able to load what the
    // child left in the file.
    PlayerPrefs::Open(m_prefsFile);
    m_manager.Initialise(nullptr, {}, nullptr);
    Umbrella::InitialiseCoreUmbrella(nullptr, &m_manager, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
    EXPECT_EQ(BucketUseStats::BootCount(), 1);
    EXPECT_EQ(BucketUseStats::InstallTime(), 1'700'000'000'123);
    EXPECT_EQ(BucketUseStats::AdRevenue(), 2.0f);
    EXPECT_TRUE(BucketGDPR::GetAgreed("1.0", false));
    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("coin", 0), 5'000'000'000);
    EXPECT_EQ(BucketCore::CountryCode(), "GB");
    // The 9 was set after the last save, so the bucket has no stored text and the count reads as
    // 0.
    EXPECT_EQ(BucketAds::CustomFirebaseAdCount(), 0);
    EXPECT_FALSE(Logged("ERROR"));
}

// While the application plays, DeleteAll is limited to the buckets and leaves unrelated
// preferences alone.
TEST_F(SaveDataManagerTest, DeleteAllEmptiesEveryBucketWhileTheApplicationPlays) {
    ASSERT_NO_FATAL_FAILURE(Store({{"BUCKET_CORE", R"({"COUNTRY_CODE":"GB"})"}, {"other", "kept"}}));
    m_manager.Initialise(nullptr, {}, nullptr);

    m_manager.DeleteAll();

    EXPECT_EQ(m_manager.GetBucket<BucketCore>()->ToJson(), "{}");
    EXPECT_FALSE(PlayerPrefs::HasKey("BUCKET_CORE"));
    EXPECT_EQ(PlayerPrefs::GetString("other"), "kept");
    m_sdkLog.Clear();
    m_manager.Save();
    // Emptying counts as a change, so the next save writes all thirteen buckets, including those
    // that held nothing before.
    EXPECT_EQ(BucketsLogged("saved to disk"), CoreBuckets());
}

TEST_F(SaveDataManagerTest, DeleteAllClearsTheWholeStoreOnceTheApplicationHasStopped) {
    ASSERT_NO_FATAL_FAILURE(Store({{"BUCKET_CORE", R"({"COUNTRY_CODE":"GB"})"}, {"other", "kept"}}));
    m_manager.Initialise(nullptr, {}, nullptr);
    // This is the only difference from the test before it: once the application has stopped,
    // "other" goes as well.
    engine::Application::HostQuit();

    m_manager.DeleteAll();

    EXPECT_FALSE(PlayerPrefs::HasKey("BUCKET_CORE"));
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
}

// One forbidden registration, with the part of the message that tells its cause from the others.
struct RegistrationFault {
    const char* name;
    std::function<void(SaveDataManager&)> act;
    const char* message;
};
void PrintTo(const RegistrationFault& fault, std::ostream* out) { *out << fault.name; }

class SaveDataManagerRegistrationTest : public SaveDataManagerTest,
                                        public testing::WithParamInterface<RegistrationFault> {};

TEST_P(SaveDataManagerRegistrationTest, RefusesTheRegistration) {
    // Caught by hand and not with EXPECT_THROW, because the message has to be checked too: the
    // three faults raise the same exception type.
    try {
        GetParam().act(m_manager);
        FAIL() << "the registration was accepted";
    } catch (const SystemException& fault) {
        EXPECT_THAT(fault.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveDataManagerRegistrationTest,
    testing::Values(RegistrationFault{"SameTypeTwice",
                                      [](SaveDataManager& m) {
                                          // The repeated literal gives one type used twice. The
                                          // key repeats as well, yet the message must name the
                                          // type.
                                          auto* server = Component<Server<NamedBucket<"SERVER">, NamedBucket<"SERVER">>>();
                                          m.Initialise(nullptr, {server}, nullptr);
                                      },
                                      "Bucket 'SERVER' cannot be registered: its type is registered already"},
                    RegistrationFault{"SameKeyTwice",
                                      [](SaveDataManager& m) {
                                          // A type of its own that borrows the key of a core
                                          // bucket. Core buckets are registered first, so it is
                                          // the server's bucket that is refused.
                                          auto* server = Component<Server<NamedBucket<"BUCKET_CORE">>>();
                                          m.Initialise(nullptr, {server}, nullptr);
                                      },
                                      "Bucket 'BUCKET_CORE' cannot be registered: its key is registered already"},
                    RegistrationFault{"OutsideInitialise",
                                      [](SaveDataManager& m) {
                                          m.Initialise(nullptr, {}, nullptr);
                                          // Initialise has returned by now, so registration is
                                          // closed even for a new type with an unused key.
                                          m.RegisterBucket<NamedBucket<"LATE">>();
                                      },
                                      "Bucket 'LATE' cannot be registered: buckets are registered only while"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZRCore::SaveData
