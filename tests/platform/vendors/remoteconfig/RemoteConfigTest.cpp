// The remote configuration service: server values from a file and from code, the cache rule of
// a fetch, activation, the stored state that a new run starts from, and fetches from workers.

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vendors::remoteconfig {
namespace {

using std::chrono::milliseconds;
using Keys = std::set<std::string, std::less<>>;

// No stored answer is young enough for this expiration, so the fetch has to reach the server, and
// offline it fails even when a cache exists.
constexpr milliseconds ALWAYS_ASK = milliseconds::zero();
// The opposite end: a cached answer is accepted however old it is, so the server is asked only
// when there is no usable cache.
constexpr milliseconds ANY_AGE = milliseconds::max();
// Bounds the wait in Await, so a task that never completes fails its test instead of hanging the
// run.
constexpr int FRAME_LIMIT = 1000;

class RemoteConfigTest : public zrtest::EngineTest {
protected:
    // With no latency a fetch completes in the first frame after it was asked. m_config already
    // exists here, as the fixture's members are built before SetUp runs.
    void SetUp() override {
        EngineTest::SetUp();
        m_config->SetFetchLatencyFrames(0);
    }

    // Plays a restart: a second service is built over the same storage path while m_config stays
    // alive, so the two share only what was written to the file. Server values and the success
    // switch set on m_config are not repeated for it.
    [[nodiscard]] std::shared_ptr<RemoteConfig> NewRun() const {
        auto config = std::make_shared<RemoteConfig>(m_storage);
        config->SetFetchLatencyFrames(0);
        return config;
    }

    // Runs frames until the task completes; its status, or none when it never did.
    template <typename T>
    [[nodiscard]] static std::optional<T> Await(const Task<T>& task) {
        // The task is checked before each frame, so one that is already complete costs no frame.
        // The yield gives other threads a chance to run between frames.
        for (int frame = 0; frame < FRAME_LIMIT && !task.IsCompleted(); ++frame) {
            RunFrames(1);
            std::this_thread::yield();
        }
        // Comparing the returned optional with a plain value therefore checks two things at once:
        // that the task finished and what it answered.
        return task.Result();
    }

    // Activation follows only a successful fetch, and its own answer is dropped: the caller gets
    // the status of the fetch. After a failure the active values are thus left exactly as the
    // fetch left them.
    [[nodiscard]] static std::optional<FetchStatus> FetchAndActivate(RemoteConfig& config, milliseconds expiration) {
        const std::optional<FetchStatus> status = Await(config.FetchAsync(expiration));
        if (status == FetchStatus::Success) static_cast<void>(Await(config.ActivateAsync()));
        return status;
    }

    // A failed ASSERT_TRUE leaves only this helper, which must return void for it to compile. The
    // test is marked as failed, but its next lines still run.
    void WriteServerFile(const std::string& json) const {
        ASSERT_TRUE(platform::Files::WriteAllTextAtomic(m_serverFile, json));
        m_config->SetServerValuesFile(m_serverFile);
    }

    // Reachability belongs to the application and not to one service, so a change also applies to
    // services that NewRun has built or will build.
    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : engine::NetworkReachability::NotReachable);
    }

    // The order of these members matters: both paths are derived from the folder and the service
    // from the storage path, and members are initialised in the order of their declaration.
    // Destruction runs backwards, so the fixture lets go of the service before the folder.
    zrtest::TempFolder m_folder;
    std::filesystem::path m_storage = m_folder.Path() / "data" / "remote_config.json";
    std::filesystem::path m_serverFile = m_folder.Path() / "server.json";
    std::shared_ptr<RemoteConfig> m_config = std::make_shared<RemoteConfig>(m_storage);
};

TEST_F(RemoteConfigTest, FetchedValuesAreReadableOnlyOnceActivated) {
    WriteServerFile(R"({"minVersion": "1.2.0", "CoreSettings": {"m_timeout": 5}, "abGroup": 3})");
    m_config->SetServerValue("abGroup", "B");  // code lies over the file

    // The fetched values are held apart from the active ones: the status is already Success while
    // Keys() is still empty.
    const Task<FetchStatus> fetch = m_config->FetchAsync(ALWAYS_ASK);
    EXPECT_EQ(Await(fetch), FetchStatus::Success);
    EXPECT_EQ(m_config->LastFetchStatus(), FetchStatus::Success);
    EXPECT_TRUE(m_config->Keys().empty());

    EXPECT_EQ(Await(m_config->ActivateAsync()), true);
    EXPECT_EQ(m_config->Keys(), (Keys{"CoreSettings", "abGroup", "minVersion"}));
    // A nested object is handed out as compact JSON text, so the space after the colon in the
    // server file is gone.
    EXPECT_EQ(m_config->GetValue("CoreSettings").AsText(), R"({"m_timeout":5})");
    EXPECT_EQ(m_config->GetValue("abGroup").AsText(), "B");
    EXPECT_EQ(m_config->GetValue("unknown").AsText(), "");
    EXPECT_EQ(Await(m_config->ActivateAsync()), false);  // nothing new
}

// A latency of n frames means completion in frame n + 1: with 3, the task is still open after
// three frames and done after the fourth.
TEST_F(RemoteConfigTest, AFetchIsAnsweredAfterItsLatency) {
    m_config->SetFetchLatencyFrames(3);
    const Task<FetchStatus> fetch = m_config->FetchAsync(ALWAYS_ASK);
    RunFrames(3);
    EXPECT_FALSE(fetch.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(fetch.IsCompleted());
}

TEST_F(RemoteConfigTest, ActivatedValuesAreWhatTheNextRunStartsWith) {
    m_config->SetServerValue("minVersion", "2.0.0");
    ASSERT_EQ(FetchAndActivate(*m_config, ALWAYS_ASK), FetchStatus::Success);

    // The new service has its values without a fetch or an activation, so they were read from
    // storage. The fetch status is not carried over and starts again at NotFetched.
    const std::shared_ptr<RemoteConfig> nextRun = NewRun();
    EXPECT_EQ(nextRun->GetValue("minVersion").AsText(), "2.0.0");
    EXPECT_EQ(nextRun->LastFetchStatus(), FetchStatus::NotFetched);
}

TEST_F(RemoteConfigTest, OfflineOnlyTheCacheAnswers) {
    SetOnline(false);
    EXPECT_EQ(Await(m_config->FetchAsync(ANY_AGE)), FetchStatus::NetworkUnavailable);  // nothing cached yet

    SetOnline(true);
    m_config->SetServerValue("level_1", "old");
    ASSERT_EQ(Await(m_config->FetchAsync(ALWAYS_ASK)), FetchStatus::Success);  // cached, not activated

    // The server now holds "new" but cannot be reached, so the value read at the end shows its
    // source: "old" can only be the stored answer of the earlier fetch. That answer was never
    // activated, so the cache must be stored apart from the active values.
    SetOnline(false);
    m_config->SetServerValue("level_1", "new");
    const std::shared_ptr<RemoteConfig> nextRun = NewRun();
    EXPECT_EQ(Await(nextRun->FetchAsync(ALWAYS_ASK)), FetchStatus::NetworkUnavailable);
    EXPECT_EQ(FetchAndActivate(*nextRun, ANY_AGE), FetchStatus::Success);
    EXPECT_EQ(nextRun->GetValue("level_1").AsText(), "old");
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheActiveAndCachedValues) {
    m_config->SetServerValue("minVersion", "1.0.0");
    ASSERT_EQ(FetchAndActivate(*m_config, ALWAYS_ASK), FetchStatus::Success);

    m_config->SetServerValue("minVersion", "9.9.9");
    m_config->SetFetchSucceeds(false);
    EXPECT_EQ(FetchAndActivate(*m_config, ALWAYS_ASK), FetchStatus::Failure);
    EXPECT_EQ(m_config->LastFetchStatus(), FetchStatus::Failure);

    WriteServerFile("[1, 2]");  // a server answer that is no object fails too
    m_config->SetFetchSucceeds(true);
    EXPECT_EQ(FetchAndActivate(*m_config, ALWAYS_ASK), FetchStatus::Failure);
    EXPECT_TRUE(m_log.Contains("is not a JSON object"));

    // The server file is still the bad one, so this success can only come from the cache, which
    // neither failed fetch has replaced.
    EXPECT_EQ(FetchAndActivate(*m_config, ANY_AGE), FetchStatus::Success);
    EXPECT_EQ(m_config->GetValue("minVersion").AsText(), "1.0.0");
    EXPECT_EQ(NewRun()->GetValue("minVersion").AsText(), "1.0.0");
}

TEST_F(RemoteConfigTest, FetchesFromSeveralWorkersAllComplete) {
    m_config->SetServerValue("abGroup", "A");
    std::vector<Task<FetchStatus>> fetches;
    // Guards only the vector. FetchAsync is called before the lock is taken, so the four calls are
    // free to overlap inside the service.
    std::mutex mutex;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([this, &fetches, &mutex] {
            Task<FetchStatus> fetch = m_config->FetchAsync(ALWAYS_ASK);
            const std::lock_guard lock(mutex);
            fetches.push_back(fetch);
        });
    }
    // After the joins no worker touches the vector, so it is read without the lock. The frames
    // that complete the fetches run only now, on the test's own thread, and the order of the
    // entries does not matter.
    for (std::thread& worker : workers) worker.join();
    for (const Task<FetchStatus>& fetch : fetches) EXPECT_EQ(Await(fetch), FetchStatus::Success);
}

TEST_F(RemoteConfigTest, ANegativeLatencyIsRefused) {
    m_config->SetFetchLatencyFrames(-1);
    EXPECT_TRUE(m_log.Contains("impossible"));
    const Task<FetchStatus> fetch = m_config->FetchAsync(ALWAYS_ASK);
    // One frame is enough because SetUp chose a latency of 0, and the refused -1 has not replaced
    // it.
    RunFrames(1);
    EXPECT_TRUE(fetch.IsCompleted());  // still the latency set before
}

// A value nesting 70,000 arrays once overflowed the stack on every boot: it is left out, logged,
// and the file's other values still load, whether the server answers it or the storage keeps it.
TEST_F(RemoteConfigTest, AValueNestedTooDeeplyIsLeftOutAndTheOthersLoad) {
    // The brackets are balanced, so the text is well-formed JSON and only its depth can be the
    // reason for leaving the value out.
    const std::string deep = std::string(70'000, '[') + std::string(70'000, ']');
    WriteServerFile(R"({"minVersion": "1.2.0", "deep": )" + deep + R"(, "abGroup": "B"})");
    ASSERT_EQ(FetchAndActivate(*m_config, ALWAYS_ASK), FetchStatus::Success);
    EXPECT_EQ(m_config->Keys(), (Keys{"abGroup", "minVersion"}));
    EXPECT_TRUE(m_log.Contains("'deep'"));

    // Overwrites what the fetch above stored, so the deep value now meets the code that loads the
    // storage when a service is built, instead of the code that reads a server answer.
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic(m_storage, R"({"active": {"minVersion": "1.2.0", "deep": )" + deep +
                                                                   "}}"));
    const std::shared_ptr<RemoteConfig> nextRun = NewRun();
    EXPECT_EQ(nextRun->Keys(), (Keys{"minVersion"}));
}

// A stored fetch time that is no time drops the cache; one in the future does not make it fresh.
TEST_F(RemoteConfigTest, AStoredFetchTimeOutOfRangeNeverServesTheCache) {
    // Milliseconds since the epoch, the unit of the stored "fetchedAtMs". This is a valid time, so
    // nothing is logged about it, yet the cache must still not be served.
    const auto inADay = std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch() +
                                                                 std::chrono::hours(24));
    // The text is pasted unquoted into the JSON, so each case also picks the type that is parsed:
    // 18446744073709551615 is an integer too large for a signed 64-bit one, 1e300 is a
    // floating-point number, and "soon" brings its own quotes and becomes a string.
    const struct {
        std::string fetchedAt;
        bool logged;
    } cases[] = {
        {"9223372036854775807", true}, {"-9223372036854775808", true}, {"18446744073709551615", true},
        {"1e300", true},               {"-1", true},                    {"\"soon\"", true},
        {std::to_string(inADay.count()), false},
    };
    SetOnline(false);
    // Nothing has been stored yet in this test, so the folder is created before the file is
    // written by hand.
    ASSERT_TRUE(platform::Files::CreateDirectories(m_storage.parent_path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fetchedAt);
        // Without this, a message from an earlier case would still be found in the last one, which
        // expects none.
        m_log.Clear();
        ASSERT_TRUE(platform::Files::WriteAllTextAtomic(
            m_storage, R"({"active": {}, "fetched": {"level": "cached"}, "fetchedAtMs": )" + c.fetchedAt + "}"));
        const std::shared_ptr<RemoteConfig> run = NewRun();
        // Offline and with any age accepted, a usable cache would have answered Success, so this
        // status shows that the stored values were not used.
        EXPECT_EQ(Await(run->FetchAsync(ANY_AGE)), FetchStatus::NetworkUnavailable);
        EXPECT_EQ(m_log.Contains("is not a time"), c.logged);
    }
}

}  // namespace
}  // namespace vendors::remoteconfig
