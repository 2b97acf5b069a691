// Delivery across restarts and sudden deaths: each launch of the SDK's analytics runs in a child
// process of its own, so that what survives is only what reached the preferences file and the
// request file.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/analytics/AnalyticProviderLocalStorage.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/DebugAnalyticsProvider.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/analytics/Events/PlayerInteractionSchema.h"
#include "sdk/analytics/RedshiftAnalyticsProvider.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/CoreRequests/CoreRequestsHandler.h"
#include "tests/sdk/analytics/NetworkTimeForTest.h"
#include "tests/support/CollectingServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RunChildAndKill.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TempFolder.h"

namespace ZRAnalytics::Analytics {
namespace {

using engine::Application;
using engine::NetworkReachability;

constexpr std::int64_t DAY_MS = 24LL * 60 * 60 * 1000;
constexpr std::int64_t START_MS = 1'767'225'600'000;
constexpr int EVENTS_PER_DAY = 25;
// Seven days of 25 events give the sequence numbers 0 to 174; the online launch then sends 175.
constexpr int DAYS_OFFLINE = 7;

// Time as the SDK sees it through Clock. It stands still unless a test moves it, and a child
// process moves only its own copy.
std::atomic<std::int64_t> s_now{START_MS};
ZRCore::Utils::DateTime Clock() noexcept { return ZRCore::Utils::DateTime(std::chrono::milliseconds(s_now.load())); }

// One launch of the analytics pipeline over the test's data folder, as the launch sequence builds it.
class Launch {
public:
    // The order matters: the preferences are opened before the save data is initialised, and the
    // request handler is made here rather than with the members, so it comes after both. The
    // umbrellas then get pointers to members, so this object must stay where it is while analytics
    // is in use.
    explicit Launch(const std::filesystem::path& folder) {
        engine::PlayerPrefs::Open(folder / "prefs.db");
        m_saveData.Initialise(nullptr, {}, nullptr);
        m_requests.emplace();
        m_requests->Initialise();
        ZRCore::Umbrella::InitialiseCoreUmbrella(&*m_requests, &m_saveData, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
        m_validator.Initialize();
        ZRCore::Umbrella::InitialiseAnalyticsUmbrella(&m_manager, &m_validator);
        auto* provider = engine::GameObject::Create("Redshift")->AddComponent<RedshiftAnalyticsProvider>();
        m_manager.Initialize({}, provider);
        engine::Engine::RunFrame();
    }

    // The sequence number travels as app_action_value, which the tests read back to check order
    // and loss.
    void Send(int sequence) {
        m_manager.AddInstantEvent(std::make_unique<PlayerInteractionSchema>(
            "test", PlayerInteractionSchema::InteractionAction::CLICK, sequence));
    }
    // The pause of the launch sequence: analytics first, then the buckets, then the request queue.
    void Pause() {
        // Pausing adds the session's end event, so the buckets and the request queue are written
        // only afterwards; written earlier, they would lack it.
        m_manager.AppSuspendHasBegun(true);
        m_manager.DoOnApplicationPause(true);
        m_saveData.Save();
        m_requests->DoOnApplicationPause(true);
    }
    // Saves without a pause, so that a test can put a single event on the device and then report
    // it.
    void SaveBuckets() { m_saveData.Save(); }
    [[nodiscard]] int EventsSent() const noexcept { return m_sent; }

private:
    ZRCore::SaveData::SaveDataManager m_saveData;
    std::optional<ZRCore::CoreRequests::CoreRequestsHandler> m_requests;
    EventValidator m_validator;
    AnalyticsManager m_manager;
    int m_sent = 0;
    // Subscribed before the constructor's body runs, so events raised during start-up are counted
    // too. The total therefore covers more than the calls to Send.
    ZRCore::Subscription m_count =
        DebugAnalyticsProvider::DebugAnalyticSent().Subscribe([this](const ParameterTable&) { ++m_sent; });
};

class OfflineDeliveryTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // Registered ahead of the base SetUp so that the hook is already in place when that runs.
        engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        Application::SetPersistentDataPath(m_folder.Path().string());
        ZRCore::Utils::TimeUtils::SetClock(&Clock);
    }
    void TearDown() override {
        // The clock is shared by the whole process, so the test's function must not stay installed
        // for the next test.
        ZRCore::Utils::TimeUtils::SetClock(nullptr);
        engine::PlayerPrefs::Close();
        EngineTest::TearDown();
    }

    // Shared by the parent and its children; it is the way events pass from one launch to the
    // next.
    zrtest::TempFolder m_folder;
};

TEST_F(OfflineDeliveryTest, AWeekOfflineWithRestartsArrivesOnceAndInOrderWhenOnline) {
    int sentOffline = 0;
    for (int day = 0; day < DAYS_OFFLINE; ++day) {
        std::vector<std::string> report;
        // Memory changed in the child is lost with it, so the number of events sent comes back as
        // text through the descriptor.
        ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
            [this, day](int fd) {
                // Each launch starts a whole day after the one before, and its events are one
                // minute apart: day 2 begins at START_MS plus 48 hours and covers 25 minutes.
                s_now = START_MS + day * DAY_MS;
                Application::SetInternetReachability(NetworkReachability::NotReachable);
                Launch launch(m_folder.Path());
                for (int i = 0; i < EVENTS_PER_DAY; ++i) {
                    launch.Send(day * EVENTS_PER_DAY + i);
                    s_now += 60'000;
                }
                launch.Pause();
                zrtest::Report(fd, std::to_string(launch.EventsSent()));
                // Closes the report. It is not stored as an entry, which is why exactly one line
                // is expected below.
                zrtest::Report(fd, "!");
            },
            [&report](int fd) { return zrtest::ReadReport(fd, report); }));
        ASSERT_EQ(report.size(), 1u);
        sentOffline += std::stoi(report[0]);
    }

    zrtest::CollectingServer server;
    ASSERT_TRUE(server.Start());
    RedshiftAnalyticsProvider::SetDefaultEndPoint(server.Url("/collect"));
    // Done in the parent only. The children never learned network time, so their events reach the
    // device without it and must get it at upload.
    ASSERT_NO_FATAL_FAILURE(zrtest::MakeNetworkTimeKnown());
    // The children moved their own copies of the clock, so the parent's still stands at START_MS
    // until now.
    s_now = START_MS + DAYS_OFFLINE * DAY_MS;
    Launch online(m_folder.Path());
    // One new event is enough to bring the stored ones along; its number, 175, follows the last
    // offline one.
    online.Send(DAYS_OFFLINE * EVENTS_PER_DAY);
    ASSERT_TRUE(zrtest::RunFramesUntil([&] { return server.Posts() >= 1; }));
    online.Pause();
    // The pause may add events of its own, so the expected total is asked for again on each frame
    // instead of being fixed beforehand.
    ASSERT_TRUE(zrtest::RunFramesUntil([&] {
        return static_cast<int>(server.Events().size()) == sentOffline + online.EventsSent();
    }));
    // The condition can't come true, so this simply runs its 60 frames. A batch delivered twice
    // would show up in the count below.
    zrtest::RunFramesUntil([] { return false; }, 60);  // nothing more may come

    const std::vector<nlohmann::json> events = server.Events();
    EXPECT_EQ(static_cast<int>(events.size()), sentOffline + online.EventsSent());
    std::vector<int> sequence;
    std::set<std::string> distinct;
    for (const nlohmann::json& event : events) {
        // The whole text is compared, so an event that arrived twice collapses into one entry and
        // makes the set smaller than the list.
        distinct.insert(event.dump());
        // Events the pipeline adds itself have no sequence number to compare and are passed over.
        if (event.at("event_info_type") == "player_interaction")
            sequence.push_back(event.at("app_action_value").get<int>());
        EXPECT_TRUE(event.at("event_info_created_ntp").is_number_integer()) << event.dump();
    }
    EXPECT_EQ(distinct.size(), events.size());
    // 7 * 25 + 1 = 176 entries, 0 to 175. Comparing the lists in full catches a gap, a repeat and
    // a swap alike.
    std::vector<int> expected(DAYS_OFFLINE * EVENTS_PER_DAY + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sequence, expected);
}

// Killed at random instants while events are being stored: every event whose store was
// acknowledged is still on the device afterwards.
TEST_F(OfflineDeliveryTest, AnEventStoredOnTheDeviceSurvivesASuddenDeath) {
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        zrtest::TempFolder folder;
        // Says how many reports the parent reads before it kills the child, which moves the
        // instant of death from round to round.
        const std::size_t acknowledged = std::uniform_int_distribution<std::size_t>(1, 40)(random);
        std::vector<std::string> report;
        ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
            [&folder](int fd) {
                Application::SetInternetReachability(NetworkReachability::NotReachable);
                Launch launch(folder.Path());
                // Has no end of its own: the child goes on storing until it is killed, perhaps in
                // the middle of a save.
                for (int i = 0;; ++i) {
                    launch.Send(i);
                    launch.SaveBuckets();
                    // Reported only after the save has returned. Reporting first would acknowledge
                    // an event that might not be on the device yet.
                    zrtest::Report(fd, std::to_string(i));
                }
            },
            [&report, acknowledged](int fd) { return zrtest::ReadReport(fd, report, acknowledged); }));

        // The store is read by a process of its own too, as the next launch would read it.
        std::vector<std::string> storedLines;
        ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
            [&folder](int fd) {
                Launch next(folder.Path());
                // Passing false reads without clearing. Tables without app_action_value come from
                // other events and are skipped.
                for (const ParameterTable& table : AnalyticProviderLocalStorage().GetAllEvents(false))
                    if (const auto* value = table.Find("app_action_value"))
                        zrtest::Report(fd, std::to_string(*value->As<std::int32_t>()));
                zrtest::Report(fd, "!");
            },
            [&storedLines](int fd) { return zrtest::ReadReport(fd, storedLines); }));
        std::set<int> stored;
        for (const std::string& line : storedLines) stored.insert(std::stoi(line));
        // The child may have stored more than the parent read, so extra numbers are allowed. With
        // 12 acknowledged, 0 to 11 must be there, while 12 may or may not be.
        for (std::size_t i = 0; i < acknowledged; ++i) EXPECT_TRUE(stored.contains(static_cast<int>(i))) << i;
    }
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
