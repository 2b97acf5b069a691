// The game program's analytics as an install meets them: a run without a network keeps its events
// in the device store, and the next run with one uploads each of them once to the deployment's
// analytics endpoint, here a server on 127.0.0.1.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/PlayerPrefs.h"
#include "tests/apps/patrol/PatrolProcess.h"
#include "tests/support/CollectingServer.h"
#include "tests/support/StoredAnalyticsEvents.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr auto UPLOAD_TIMEOUT = 120s;

// An event as it was made: the upload fills in the network creation time and the player id.
[[nodiscard]] json AsMade(json event) {
    event.erase("event_info_created_ntp");
    event.erase("game_player_id");
    return event;
}

[[nodiscard]] std::vector<json> AsMade(const std::vector<json>& events) {
    std::vector<json> made;
    std::ranges::transform(events, std::back_inserter(made), [](const json& event) { return AsMade(event); });
    return made;
}

// Whether `events` holds each of `wanted` at least as often as `wanted` does.
[[nodiscard]] bool ContainsEach(const std::vector<json>& events, const std::vector<json>& wanted) {
    return std::ranges::all_of(wanted, [&](const json& event) {
        return std::ranges::count(events, event) >= std::ranges::count(wanted, event);
    });
}

class PatrolAnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.Start());
        // Every server of the deployment is the local one. Network time asks a closed local port,
        // so that it gives up and events wait for it no longer.
        const json deployment{{"liveServer", m_server.Url("")},
                              {"contentServer", m_server.Url("")},
                              {"analyticsEndpoint", m_server.Url("/collect")},
                              {"timeServer", {{"host", "127.0.0.1"}, {"port", 9}}}};
        std::ofstream(m_outputs.Path() / "Deployment.json") << deployment.dump();
    }

    [[nodiscard]] std::vector<std::string> Arguments(std::vector<std::string> more) const {
        std::vector<std::string> arguments{"--data", m_data.Path().string(), "--deploy",
                                           (m_outputs.Path() / "Deployment.json").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    // What the next start of the install finds in the device store.
    [[nodiscard]] std::vector<json> StoredEvents() const {
        engine::PlayerPrefs::Open(m_data.Path() / "preferences.db");
        std::vector<json> events = zrtest::StoredAnalyticsEvents();
        engine::PlayerPrefs::Close();
        return events;
    }

    zrtest::CollectingServer m_server;
    zrtest::TempFolder m_data;
    zrtest::TempFolder m_outputs;
};

TEST_F(PatrolAnalyticsTest, AnOfflineRunStoresItsEventsAndTheNextOnlineRunUploadsEachOnce) {
    const zrtest::PatrolRun offline = zrtest::RunPatrol(Arguments({"--offline", "--seconds", "60"}), m_outputs.Path());
    ASSERT_EQ(offline.exitCode, 0) << offline.errors;
    const std::vector<json> stored = AsMade(StoredEvents());
    ASSERT_FALSE(stored.empty());
    EXPECT_TRUE(std::ranges::any_of(stored, [](const json& event) { return event["event_info_type"] == "sdk_init"; }));
    EXPECT_EQ(m_server.Posts(), 0);

    // The pause's session events are sent once network time has given up, and the stored ones
    // with them; the run goes on until they have arrived.
    zrtest::PatrolProcess online(Arguments({"--pause-at", "30", "--seconds", zrtest::ENDLESS_SECONDS}),
                                 m_outputs.Path());
    ASSERT_TRUE(online.Started());
    const auto uploadedNow = [this] { return AsMade(m_server.Events()); };
    const auto deadline = std::chrono::steady_clock::now() + UPLOAD_TIMEOUT;
    while (!ContainsEach(uploadedNow(), stored) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    online.Signal(SIGTERM);
    ASSERT_EQ(online.Wait(), 0) << online.Errors();

    const std::vector<json> uploaded = uploadedNow();
    for (const json& event : stored)
        EXPECT_EQ(std::ranges::count(uploaded, event), std::ranges::count(stored, event)) << event.dump();
    // Nothing is left for a later start to send again.
    EXPECT_TRUE(StoredEvents().empty());
}

}  // namespace
