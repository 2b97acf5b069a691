/*
 * Follows events from the manager through the provider to a collecting server, and checks what is
 * posted, stored on the device or kept for another try. The first tests cover the batch text, the
 * endpoint rule and the local store without a server. The later ones share a fixture that starts
 * the server, makes the request queue and publishes the core before a provider is created. Uploads
 * advance with the engine's frames, so tests run frames until a condition holds, or for a fixed
 * number to show that nothing is sent.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Http.h"
#include "sdk/analytics/AnalyticProviderLocalStorage.h"
#include "sdk/analytics/Events/PlayerInteractionSchema.h"
#include "sdk/analytics/RedshiftAnalyticsProvider.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/BucketAnalytics.h"
#include "sdk/core/SaveData/BucketAnalyticsProviderLocalStorage.h"
#include "tests/sdk/analytics/AnalyticsFixture.h"
#include "tests/sdk/analytics/NetworkTimeForTest.h"
#include "tests/support/CollectingServer.h"
#include "tests/support/PublishedCoreSettings.h"
#include "tests/support/RunUntil.h"

namespace ZRAnalytics::Analytics {
namespace {

using zrtest::RecordingProvider;

using engine::Application;
using engine::NetworkReachability;
using ZRCore::SaveData::BucketAnalyticsProviderLocalStorage;

// A batch is not a JSON array: the second table's opening brace directly follows the first one's
// closing brace. Within a table the pairs keep the order in which they were set.
TEST(BatchBodyTest, WritesTheTablesOneAfterAnotherWithNoSeparator) {
    ParameterTable first;
    first.Set("event_info_type", "a");
    first.Set("event_info_created", std::int64_t{1767225600000});
    first.Set("app_action_value", 3);
    ParameterTable second;
    second.Set("app_action_verified", true);
    second.Set("app_ad_bid_usd", 0.5f);
    // A null value is still written with its key, unlike a key that was never set.
    second.Set("event_info_created_ntp", nullptr);
    second.Set("app_action_body", "say \"hi\"");
    EXPECT_EQ(RedshiftAnalyticsProvider::BatchBody({first, second}),
              R"({"event_info_type":"a", "event_info_created":1767225600000, "app_action_value":3})"
              R"({"app_action_verified":true, "app_ad_bid_usd":0.5, "event_info_created_ntp":null, )"
              R"("app_action_body":"say \"hi\""})");
}

TEST(EndPointTest, OnlyHttpsWithAHostNameIsAcceptedFromSettings) {
    EXPECT_TRUE(RedshiftAnalyticsProvider::IsAcceptableEndPoint("https://collect.example/batch"));
    EXPECT_TRUE(RedshiftAnalyticsProvider::IsAcceptableEndPoint("https://collect.example:743"));
    for (const char* refused : {"", "http://collect.example", "https://", "https://:443/x", "ftp://collect.example",
                                "https://user@evil.example", "https://collect.example/a b", "collect.example"})
        EXPECT_FALSE(RedshiftAnalyticsProvider::IsAcceptableEndPoint(refused)) << refused;
}

class LocalStorageTest : public zrtest::AnalyticsFixture {};

TEST_F(LocalStorageTest, StoredValuesComeBackWithTheirKindsAndFractionsAt64Bits) {
    PublishCore();
    AnalyticProviderLocalStorage storage;
    ParameterTable table;
    table.Set("small", 3);
    table.Set("negative", -3);
    table.Set("epoch", std::int64_t{1767225600000});
    table.Set("fraction", 0.1);
    table.Set("flag", false);
    table.Set("text", "t\u00e9");
    // The empty table takes a slot too, so two items are counted although only one can be read
    // back.
    storage.SaveEvent(std::vector<ParameterTable>{table, ParameterTable{}});
    EXPECT_EQ(BucketAnalyticsProviderLocalStorage::ItemCount(), 2);
    const std::vector<ParameterTable> read = storage.GetAllEvents(true);
    ASSERT_EQ(read.size(), 1u);  // the empty table is skipped
    // Kinds must match as well as values: 3 has to return as a 32-bit number and the epoch as a
    // 64-bit one.
    EXPECT_EQ(read[0], table);
    EXPECT_TRUE(m_sdkLog.Contains("AnalyticProviderLocalStorage GetAllEvents() hashtable is null or empty"));
    // After clearing the old slots stay, and are written again from the first.
    EXPECT_EQ(BucketAnalyticsProviderLocalStorage::ItemCount(), 0);
    // The text of a cleared slot is still there, so the item count, not the presence of a slot,
    // tells how many events are waiting.
    EXPECT_TRUE(BucketAnalyticsProviderLocalStorage::GetItemJson("1", std::nullopt).has_value());
    storage.SaveEvent(table);
    EXPECT_EQ(BucketAnalyticsProviderLocalStorage::ItemCount(), 1);
}

// A slot is written again from the first after a read with clearing; a table that cannot be
// written must not leave the event sent before in its slot, to come back a second time.
TEST_F(LocalStorageTest, ATableThatCannotBeWrittenEmptiesItsSlot) {
    PublishCore();
    AnalyticProviderLocalStorage storage;
    ParameterTable sent;
    sent.Set("app_action_value", 1);
    storage.SaveEvent(sent);
    // Clears the count but leaves this event's text in the slot that the next save will use.
    ASSERT_EQ(storage.GetAllEvents(true).size(), 1u);

    ParameterValue tooDeep = ParameterTable{};
    // Each round wraps the table in one more. With the innermost table and the outer one below,
    // the nesting is MAX_DEPTH + 2 tables, more than the serializer accepts.
    for (int level = 0; level < ZRCore::Utils::JsonSerializer::MAX_DEPTH; ++level) {
        ParameterTable outer;
        outer.Set("inner", std::move(tooDeep));
        tooDeep = std::move(outer);
    }
    ParameterTable unwritable;
    unwritable.Set("app_action_body", std::move(tooDeep));
    storage.SaveEvent(std::move(unwritable));
    EXPECT_TRUE(m_sdkLog.Contains("SaveEvents has thrown exception"));
    // The slot is counted although nothing could be written, and reading it gives no event,
    // neither the new one nor the old.
    EXPECT_EQ(BucketAnalyticsProviderLocalStorage::ItemCount(), 1);
    EXPECT_TRUE(storage.GetAllEvents(true).empty());
}

class RedshiftAnalyticsProviderTest : public zrtest::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        ASSERT_TRUE(m_server.Start());
        // The address is known once the server has started, and it must be set before a provider
        // chooses its endpoint.
        RedshiftAnalyticsProvider::SetDefaultEndPoint(m_server.Url("/collect"));
        m_settings.emplace();
        // Made once the data folder is the test's: the queue reads its file when it is made.
        m_requests.emplace();
        m_requests->Initialise();
        PublishCore(&*m_requests);
        // Marks the install event as already sent, so that it doesn't add to the events and posts
        // the tests count. The mark is kept in a bucket, so the core is published first.
        ZRCore::SaveData::BucketAnalytics::SetSentPlayerInstallEvent(true);
    }
    void TearDown() override {
        // Lets open requests finish while the server and the request queue still exist. The result
        // is ignored, since a test may leave a request that fails.
        RunUntilSent();
        AnalyticsFixture::TearDown();
    }

    // Settings that must hold from the first event, such as the count to send, are changed before
    // this call.
    void StartProvider() {
        m_provider = engine::GameObject::Create("Redshift")->AddComponent<RedshiftAnalyticsProvider>();
        StartAnalytics(m_provider);
        RunFrames(1);
    }
    void SetCountToSend(int count) {
        // Works on a copy and puts it back, so the other analytics settings keep their values.
        ZRGameSettings::Analytics analytics = m_settings->Settings().Analytics();
        analytics.SetCountToSend(count);
        m_settings->Settings().SetAnalytics(analytics);
    }
    // A closed event whose value is its sequence number.
    void Send(int sequence) {
        m_manager.AddInstantEvent(std::make_unique<PlayerInteractionSchema>(
            "test", PlayerInteractionSchema::InteractionAction::CLICK, sequence));
    }
    // Gives the numbers in order of arrival. Session events and others of a different type are
    // left out, so the result can be compared with a plain list.
    [[nodiscard]] std::vector<int> ReceivedSequence() const {
        std::vector<int> sequence;
        for (const nlohmann::json& event : m_server.Events())
            if (event.value("event_info_type", "") == "player_interaction")
                sequence.push_back(event.at("app_action_value").get<int>());
        return sequence;
    }
    static bool RunUntilSent() {
        // Waits for requests to end, whether they succeed or fail; a test must check the server to
        // know which it was.
        return zrtest::RunFramesUntil([] { return engine::Http::PendingCount() == 0; });
    }

    // Declared before the request queue and so destroyed after it.
    zrtest::CollectingServer m_server;
    std::optional<zrtest::PublishedCoreSettings> m_settings;
    std::optional<ZRCore::CoreRequests::CoreRequestsHandler> m_requests;
    // Stays null until StartProvider has run.
    RedshiftAnalyticsProvider* m_provider = nullptr;
};

TEST_F(RedshiftAnalyticsProviderTest, EventsGatherUntilCountToSendAndLeaveInOnePost) {
    ASSERT_NO_FATAL_FAILURE(zrtest::MakeNetworkTimeKnown());
    SetCountToSend(10);
    StartProvider();
    for (int i = 0; i < 9; ++i) Send(i);
    RunFrames(60);
    // Nine events are one short of the limit of 10, so 60 frames pass without a post and all nine
    // are still in memory.
    EXPECT_EQ(m_server.Posts(), 0);
    EXPECT_EQ(m_provider->CachedEventCount(), 9u);
    Send(9);
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return m_server.Posts() == 1; }));
    EXPECT_EQ(ReceivedSequence(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const nlohmann::json first = m_server.Events().front();
    // Send doesn't supply these fields; they are added to the event on its way to the server.
    EXPECT_EQ(first.at("game_info_id"), "brindalwey");
    EXPECT_EQ(first.at("game_device_platform"), "android");
    EXPECT_EQ(first.at("game_device_version"), "2.0.6.4408");
    EXPECT_TRUE(first.contains("game_player_id"));
    EXPECT_TRUE(first.at("event_info_created_ntp").is_number_integer());
}

TEST_F(RedshiftAnalyticsProviderTest, EventsMadeBeforeNetworkTimeWaitOnTheDeviceAndGetItsTimeAtUpload) {
    StartProvider();
    Send(0);
    Advance(3000);
    // Without network time the event goes to the device instead of the server.
    EXPECT_EQ(BucketAnalyticsProviderLocalStorage::ItemCount(), 1);
    ASSERT_NO_FATAL_FAILURE(zrtest::MakeNetworkTimeKnown());
    Send(1);
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return m_server.Posts() == 1; }));
    EXPECT_EQ(ReceivedSequence(), (std::vector<int>{0, 1}));
    const std::int64_t stored = m_server.Events().front().at("event_info_created_ntp").get<std::int64_t>();
    const std::int64_t fresh = m_server.Events().back().at("event_info_created_ntp").get<std::int64_t>();
    // The first event was made 3000 ms before the second, and its network time must say so.
    // Stamping it with the time of upload would bring the difference close to zero.
    EXPECT_NEAR(static_cast<double>(fresh - stored), 3000.0, 50.0);
    EXPECT_EQ(BucketAnalyticsProviderLocalStorage::ItemCount(), 0);
}

TEST_F(RedshiftAnalyticsProviderTest, OfflineEventsLeaveWithTheNextEventOnceOnline) {
    ASSERT_NO_FATAL_FAILURE(zrtest::MakeNetworkTimeKnown());
    StartProvider();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    for (int i = 0; i < 3; ++i) Send(i);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFrames(60);
    // Being online again starts no upload by itself; the next event does, and the stored ones go
    // ahead of it in the same post.
    EXPECT_EQ(m_server.Posts(), 0);
    Send(3);
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return m_server.Posts() == 1; }));
    EXPECT_EQ(ReceivedSequence(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RedshiftAnalyticsProviderTest, APauseUploadsTheSessionEndWithEverythingInMemory) {
    ASSERT_NO_FATAL_FAILURE(zrtest::MakeNetworkTimeKnown());
    // Far above the two events made here, so the post can only be caused by the pause.
    SetCountToSend(100);
    StartProvider();
    Send(0);
    m_manager.AppSuspendHasBegun(true);
    m_manager.DoOnApplicationPause(true);
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return m_server.Posts() == 1; }));
    const auto events = m_server.Events();
    // The event held in memory and the session's end, in that order.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back().at("event_info_type"), "app_session");
    EXPECT_EQ(events.back().at("app_action_context"), "ENDED");
}

struct FailureCase {
    const char* name;
    bool refused;  // nothing listens, as when the connection drops
    // Has no effect when the connection is refused, since no request reaches the server.
    int status;
};

// The base fixture takes no parameter, so WithParamInterface adds it here and the set-up is
// reused.
class FailedUploadTest : public RedshiftAnalyticsProviderTest, public testing::WithParamInterface<FailureCase> {};

// The queue keeps a failed batch for the next start; a success leaves nothing to send again.
TEST_P(FailedUploadTest, AFailedBatchIsKeptAndSentAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(zrtest::MakeNetworkTimeKnown());
    // Replaces the address given in SetUp, and must come before the provider picks its endpoint.
    if (GetParam().refused) RedshiftAnalyticsProvider::SetDefaultEndPoint("http://127.0.0.1:1/collect");
    m_server.SetStatus(GetParam().status);
    StartProvider();
    Send(0);
    ASSERT_TRUE(RunUntilSent());
    // Holds for the status 500 too: the server received that post but doesn't list its events as
    // collected.
    EXPECT_TRUE(m_server.Events().empty());
    m_requests->DoOnApplicationPause(true);  // writes the request file
    m_requests.reset();                      // the process ends

    m_server.SetStatus(200);
    // Each start reads the request file the one before left.
    std::optional<ZRCore::CoreRequests::CoreRequestsHandler> restarted(std::in_place);
    // No event is sent after the restart, so whatever arrives comes from the request file.
    restarted->Initialise();
    if (GetParam().refused) {
        // The kept request still names the refused address: the next start can only fail again.
        ASSERT_TRUE(RunUntilSent());
        EXPECT_TRUE(m_server.Events().empty());
        return;
    }
    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return m_server.Events().size() == 1; }));
    // The event can be listed before the queue has seen the answer. Waiting for the request to end
    // lets the queue drop the batch before the file is written again.
    ASSERT_TRUE(RunUntilSent());
    restarted->DoOnApplicationPause(true);
    // Destroys the previous handler before making the next one, which then reads the file just
    // written.
    restarted.emplace();
    restarted->Initialise();
    RunFrames(120);
    // A batch kept after its success would arrive again during the 120 frames and give two zeros
    // here.
    EXPECT_EQ(ReceivedSequence(), std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedUploadTest,
                         testing::Values(FailureCase{"ServerError", false, 500},
                                         FailureCase{"ConnectionRefused", true, 200}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(RedshiftAnalyticsProviderTest, AnEndPointFromSettingsIsStoredForTheNextLaunchWhenItIsHttps) {
    StartProvider();
    ZRGameSettings::Analytics analytics = m_settings->Settings().Analytics();
    analytics.SetApiEndPoint("http://plain.example/collect");
    m_settings->Settings().SetAnalytics(analytics);
    // Changed settings reach the provider only through this update.
    zrtest::PublishedCoreSettings::Update();
    // The refused address is neither stored nor used, so the provider stays with the default one.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RedshiftAnalyticsProvider::API_END_POINT_KEY));
    EXPECT_TRUE(m_sdkLog.Contains("refused an endpoint that is not https"));
    EXPECT_EQ(m_provider->GetLiveAPIEndPoint(), m_server.Url("/collect"));

    // A second provider stands for the next launch: it has not uploaded yet, so it can still take
    // the address from the settings.
    auto* next = engine::GameObject::Create("Next")->AddComponent<RedshiftAnalyticsProvider>();
    RunFrames(1);
    analytics.SetApiEndPoint("https://override.example/collect");
    m_settings->Settings().SetAnalytics(analytics);
    zrtest::PublishedCoreSettings::Update();
    EXPECT_EQ(engine::PlayerPrefs::GetString(RedshiftAnalyticsProvider::API_END_POINT_KEY),
              "https://override.example/collect");
    EXPECT_EQ(next->GetLiveAPIEndPoint(), "https://override.example/collect");
    // The first provider chose its endpoint at its first upload and keeps it.
    EXPECT_EQ(m_provider->GetLiveAPIEndPoint(), m_server.Url("/collect"));
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
