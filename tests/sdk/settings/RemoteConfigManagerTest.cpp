// The remote configuration manager against the vendor's stand-in: waiting for the services, the
// online and offline starts, the connectivity poll, the hourly refetch on resume, and typed reads.

#include <cstdint>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/vendors/remoteconfig/App.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"
#include "sdk/settings/FirebaseManager.h"
#include "sdk/settings/RemoteConfigManager.h"
#include "tests/sdk/settings/RemoteSettingsFixture.h"

namespace ZRFirebase {
namespace {

using vendors::remoteconfig::RemoteConfig;

// The tests count this exact log text to tell how many fetches were started, so it has to match
// the manager's wording.
constexpr const char* FETCHING = "RemoteConfig - Fetching remote config...";

class RemoteConfigManagerTest : public zrtest::RemoteConfigFixture {
protected:
    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : engine::NetworkReachability::NotReachable);
    }

    // The launch's order: the vendor's manager first, then the remote configuration's.
    void Start() {
        // Start runs twice in the restart tests. The guard keeps the first vendor manager, whereas
        // emplace on the next line replaces whatever configuration manager is held.
        if (!m_firebase) m_firebase.emplace();
        m_manager.emplace(Environment::PRODUCTION);
    }

    // A new run on the same data folder; the vendor's services stay started.
    void Restart() {
        // The old manager is destroyed before the default instance is reset, so it never runs
        // beside the new one.
        m_manager.reset();
        RemoteConfig::ResetDefaultInstance();
        // SetUp gave this latency to the instance that was just reset, so it is set again on the
        // one Service() now reaches. Other service settings for the second run also belong after
        // Restart.
        Service().SetFetchLatencyFrames(0);
        // Clearing the log means later searches match the second run's messages only. m_updates is
        // not reset and still counts updates from the first run.
        m_sdkLog.Clear();
    }

    // Long enough for a fetch that was started to complete, when one was.
    static void Settle() {
        // The condition is never true, so RunUntil goes through all 3000 frames and sleeps at
        // least 200 microseconds in each, about 0.6 seconds of real time. Its false answer is
        // expected and dropped.
        RunUntil([] { return false; });
    }

    // Reachability is not set here, so a test that went offline must call SetOnline(true) first.
    // Server values have to be set before the call if the first fetch is to bring them.
    [[nodiscard]] bool StartOnline() {
        Start();
        return RunUntil([this] { return m_manager->HasConnectedToRemote(); });
    }

    // Declared before m_manager so that it is destroyed after it, the reverse of the launch order.
    std::optional<FirebaseManager> m_firebase;
    std::optional<RemoteConfigManager> m_manager;
};

TEST_F(RemoteConfigManagerTest, AnOnlineStartActivatesTheServerValuesAndCompletesTheDependency) {
    Service().SetServerValue("minVersion", "1.4.0");
    Start();
    EXPECT_FALSE(m_manager->IsInitialized());  // the services' check answers in a later frame
    EXPECT_FLOAT_EQ(m_loading.Progress(), 0.0f);

    // m_updates is raised by the fixture's subscription, so reaching 1 means the update event has
    // fired and the values below can be read.
    ASSERT_TRUE(RunUntil([this] { return m_updates == 1; }));
    EXPECT_TRUE(m_manager->IsInitialized());
    EXPECT_TRUE(m_manager->HasConnectedToRemote());
    EXPECT_EQ(m_manager->GetString("minVersion", std::nullopt), "1.4.0");
    EXPECT_FLOAT_EQ(m_loading.Progress(), 1.0f);
    EXPECT_TRUE(m_sdkLog.Contains("FIREBASE MESSAGE :: RemoteConfig environment set to: production"));
    EXPECT_TRUE(m_sdkLog.Contains("RemoteConfig initialising, internet connection: True"));
}

TEST_F(RemoteConfigManagerTest, TypedReadsConvertKnownKeysAndAnswerTheDefaultForOthers) {
    Service().SetServerValue("enabled", "true");
    Service().SetServerValue("ratio", "0.25");
    // Too large for 32 bits: cut down to that size, 9000000000 would read back as 410065408, so
    // this catches a narrowing on the way.
    Service().SetServerValue("timeout", "9000000000");
    Start();
    EXPECT_EQ(m_manager->GetString("enabled", "before"), "before");  // nothing readable yet
    ASSERT_TRUE(RunUntil([this] { return m_manager->HasConnectedToRemote(); }));

    EXPECT_TRUE(m_manager->GetBool("enabled", false));
    EXPECT_DOUBLE_EQ(m_manager->GetDouble("ratio", 1.0), 0.25);
    EXPECT_EQ(m_manager->GetLong("timeout", 0), 9'000'000'000);
    EXPECT_EQ(m_manager->GetString("missing", std::nullopt), std::nullopt);
    // The defaults true, 2.5 and -7 are deliberately not false or zero, so an answer that ignored
    // the argument would fail.
    EXPECT_TRUE(m_manager->GetBool("missing", true));
    EXPECT_DOUBLE_EQ(m_manager->GetDouble("missing", 2.5), 2.5);
    EXPECT_EQ(m_manager->GetLong("missing", -7), -7);
}

struct RefetchCase {
    std::int64_t elapsedMs;
    bool refetches;
    // A fragment of the log line in which the manager explains its choice on resume.
    const char* decision;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefetchCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RefetchCase& refetch, std::ostream* out) { *out << refetch.elapsedMs << " ms"; }

class RemoteConfigRefetchTest : public RemoteConfigManagerTest, public testing::WithParamInterface<RefetchCase> {};

TEST_P(RemoteConfigRefetchTest, AResumeRefetchesOnlyMoreThanAnHourAfterTheLastOnlineFetch) {
    ASSERT_TRUE(StartOnline());
    Service().SetServerValue("abGroup", "B");
    // The device clock moves only through Advance, so the time since the first fetch is exactly
    // elapsedMs, however long the frames took. That is what makes a limit of one millisecond
    // testable.
    Advance(GetParam().elapsedMs);

    m_manager->DoOnApplicationPause(true);  // pausing never fetches
    m_manager->DoOnApplicationPause(false);
    EXPECT_TRUE(m_sdkLog.Contains(GetParam().decision));
    if (GetParam().refetches) {
        // The first update came from StartOnline, so the refetch brings the count to 2.
        EXPECT_TRUE(RunUntil([this] { return m_updates == 2; }));
        EXPECT_EQ(m_manager->GetString("abGroup", std::nullopt), "B");
    } else {
        // That no fetch happened can be shown only after waiting as long as one would have taken.
        Settle();
        EXPECT_EQ(m_updates, 1);
        EXPECT_EQ(m_sdkLog.Count(FETCHING), 1);
    }
}

// The limit itself does not count as over: 3600000 ms is exactly 60 minutes and gives False, while
// one millisecond more is 60.0000167 minutes, logged as 60.00002, and gives True.
INSTANTIATE_TEST_SUITE_P(
    Elapsed, RemoteConfigRefetchTest,
    testing::Values(RefetchCase{3'600'000, false, "cooldown over: False (60m), has connected: True, connection: True"},
                    RefetchCase{3'600'001, true, "cooldown over: True (60.00002m), has connected: True"}));

TEST_F(RemoteConfigManagerTest, AStartThatNeverReachedTheServiceOnlineNeverRefetchesOnResume) {
    SetOnline(false);
    Start();
    ASSERT_TRUE(
        RunUntil([this] { return m_sdkLog.Contains("Fetch was unsuccessful with status: NetworkUnavailable"); }));

    // Ten hours is well past the cooldown, so the elapsed time cannot be what holds the refetch
    // back.
    Advance(10 * 3'600'000);
    m_manager->DoOnApplicationPause(false);
    EXPECT_TRUE(m_sdkLog.Contains("has connected: False, connection: False"));
    Settle();
    // The single fetch is the attempt made by the offline start, which logs the message before it
    // fails.
    EXPECT_EQ(m_sdkLog.Count(FETCHING), 1);
    EXPECT_EQ(m_updates, 0);
}

TEST_F(RemoteConfigManagerTest, AnOfflineStartFetchesOnceTheNetworkIsBack) {
    SetOnline(false);
    Service().SetServerValue("minVersion", "2.0.0");
    Start();
    // Gives the connectivity poll several seconds while still offline, so the checks below show
    // that it waits for the network.
    RunFor(5.0f);
    EXPECT_FALSE(m_manager->HasConnectedToRemote());
    EXPECT_EQ(m_manager->GetString("minVersion", std::nullopt), std::nullopt);
    EXPECT_FLOAT_EQ(m_loading.Progress(), 0.0f);

    SetOnline(true);
    ASSERT_TRUE(RunUntil([this] { return m_updates == 1; }));
    EXPECT_TRUE(m_sdkLog.Contains("RemoteConfig - internet connection restored, re-fetching remote config"));
    EXPECT_EQ(m_manager->GetString("minVersion", std::nullopt), "2.0.0");
    EXPECT_FLOAT_EQ(m_loading.Progress(), 1.0f);
    Settle();
    // Still 1 after the wait, so the poll does not go on fetching once it has succeeded.
    EXPECT_EQ(m_updates, 1);
}

TEST_F(RemoteConfigManagerTest, AFailedDependencyCheckLeavesOnlyTheDefaults) {
    // Has to come before Start, because the services are checked during the start.
    vendors::remoteconfig::App::SetDependencyStatus(vendors::remoteconfig::DependencyStatus::ServicesDisabled);
    Service().SetServerValue("minVersion", "2.0.0");
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_sdkLog.Contains("Could not resolve all Firebase dependencies"); }));
    Settle();

    EXPECT_FALSE(m_manager->IsInitialized());
    EXPECT_EQ(m_manager->GetString("minVersion", "default"), "default");
    EXPECT_EQ(m_sdkLog.Count(FETCHING), 0);
    EXPECT_EQ(m_updates, 0);
    EXPECT_FLOAT_EQ(m_loading.Progress(), 0.0f);
}

TEST_F(RemoteConfigManagerTest, ActivatedValuesSurviveARestartThatIsOffline) {
    Service().SetServerValue("minVersion", "1.0.0");
    ASSERT_TRUE(StartOnline());

    Restart();
    SetOnline(false);
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_sdkLog.Contains("RemoteConfig - Using cached data."); }));
    EXPECT_EQ(m_manager->GetString("minVersion", std::nullopt), "1.0.0");
    // Cached values can be read, but they do not count as having connected.
    EXPECT_FALSE(m_manager->HasConnectedToRemote());
    EXPECT_EQ(m_updates, 1);  // the first run's only
}

TEST_F(RemoteConfigManagerTest, AFailedFetchKeepsTheCachedValuesAndPollsAgain) {
    Service().SetServerValue("minVersion", "1.0.0");
    ASSERT_TRUE(StartOnline());

    Restart();
    // Set after Restart, since the reset would otherwise leave this on the old instance.
    Service().SetFetchSucceeds(false);
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_sdkLog.Contains("Fetch was unsuccessful with status: Failure. "); }));
    EXPECT_EQ(m_manager->GetString("minVersion", std::nullopt), "1.0.0");
    // Reachable but failing: the poll tries again about once a second.
    EXPECT_TRUE(RunUntil([this] { return m_sdkLog.Count(FETCHING) >= 2; }));

    // Nothing is restarted here: the running poll has to pick up the recovery by itself.
    Service().SetFetchSucceeds(true);
    EXPECT_TRUE(RunUntil([this] { return m_manager->HasConnectedToRemote(); }));
}

TEST_F(RemoteConfigManagerTest, ADeviceGoneOfflineStillAsksTheServiceOnResumeAndKeepsItsValues) {
    Service().SetServerValue("minVersion", "1.0.0");
    ASSERT_TRUE(StartOnline());
    SetOnline(false);
    Advance(2 * 3'600'000);

    // The manager connected once in this run, so the resume asks again even with no network,
    // unlike after a start that was offline throughout.
    m_manager->DoOnApplicationPause(false);
    ASSERT_TRUE(
        RunUntil([this] { return m_sdkLog.Contains("Fetch was unsuccessful with status: NetworkUnavailable"); }));
    EXPECT_EQ(m_manager->GetString("minVersion", std::nullopt), "1.0.0");
    EXPECT_EQ(m_updates, 1);
}

}  // namespace
}  // namespace ZRFirebase
