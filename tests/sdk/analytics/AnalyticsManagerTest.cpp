/*
 * Drives AnalyticsManager through its public calls and checks what reaches the providers: open
 * events held by class or by key, session changes around a pause, the install event, quitting, and
 * delivery to several providers. Open events stay in the manager until they are closed, flushed or
 * the application quits, and only then appear in the recorder. The install flag decides the
 * starting state: while it is unset, starting analytics opens an install event that takes key 0.
 * Most expectations on keys and event counts depend on that.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/vendors/attribution/AttributionSdk.h"

#include "sdk/analytics/Events/AppInstallSchema.h"
#include "sdk/analytics/Events/PlayerPopupSchema.h"
#include "sdk/analytics/Events/SDKInitSchema.h"
#include "sdk/analytics/GenericEvent.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/BucketAnalytics.h"
#include "tests/sdk/analytics/AnalyticsFixture.h"
#include "tests/support/PublishedCoreSettings.h"

namespace ZRAnalytics::Analytics {
namespace {

using zrtest::RecordingProvider;

using ZRCore::SaveData::BucketAnalytics;

class AnalyticsManagerTest : public zrtest::AnalyticsFixture {
protected:
    // The buckets are reached through the core part.
    void SetUp() override {
        // The base set-up initialises m_saveData, whose address PublishCore then hands to the core
        // part.
        AnalyticsFixture::SetUp();
        PublishCore();
    }
    // Sets the install flag first, so that the only open keyed events are the test's own.
    RecordingProvider& StartInstalled() {
        // Has to come before StartAnalytics, which reads the flag while initialising the manager.
        // Set later, the install event would already hold key 0 and the first key a test receives
        // would be 1.
        BucketAnalytics::SetSentPlayerInstallEvent(true);
        return StartAnalytics();
    }
    [[nodiscard]] static std::unique_ptr<GenericEvent> Generic(const std::string& name) {
        auto event = std::make_unique<GenericEvent>(0, 0);
        event->SetEventName(name);
        return event;
    }
};

TEST_F(AnalyticsManagerTest, KeysCountFromZeroAndAreNeverHandedOutTwice) {
    StartInstalled();
    EXPECT_EQ(m_manager.AddOpenEventWithKey(Generic("a")), 0);
    EXPECT_EQ(m_manager.AddOpenEventWithKey(Generic("b")), 1);
    // The flush empties the open events but does not restart the count, so the next key is 2 and
    // not 0. A key kept by a caller from before the flush can therefore never point at a newer
    // event.
    m_manager.FlushSession();
    EXPECT_EQ(m_manager.AddOpenEventWithKey(Generic("c")), 2);
    // A get-or-join under a key not yet handed out takes it; the count does not skip it.
    [[maybe_unused]] auto* joined = m_manager.GetOpenOrJoinEventWithKey<GenericEvent>(3);
    // The next key in the count is 3, which the join above has occupied. The manager refuses the
    // new event with -1 and a log line instead of replacing the one already there.
    EXPECT_EQ(m_manager.AddOpenEventWithKey(Generic("d")), -1);
    EXPECT_TRUE(m_sdkLog.Contains("AddOpenEventWithKey() m_openKeySchemas already contain a key of index: 3"));
}

// Three popups are used. The first is flushed only to obtain a join id for comparison, the second
// stays open with close type "first", and the third is refused because its class is already open.
// Closing must then send the second one unchanged, under an id that differs from the flushed
// event's.
TEST_F(AnalyticsManagerTest, ADuplicateOpenClassKeepsTheFirstEventAndItsJoinId) {
    RecordingProvider& recorder = StartInstalled();
    m_manager.AddOpenEvent(std::make_unique<PlayerPopupSchema>("PopUpRating"));
    m_manager.FlushSession();
    const ParameterValue firstJoin = *recorder.events.back().Find("event_join_id");
    auto first = std::make_unique<PlayerPopupSchema>("PopUpRating");
    first->SetCloseType("first");
    m_manager.AddOpenEvent(std::move(first));
    // Copied by value, because the open event it is read from is closed before the comparison.
    const ParameterValue secondJoin = *m_manager.GetOpenOrJoinEvent<PlayerPopupSchema>()->GetDataHastable().Find(
        "event_join_id");
    auto duplicate = std::make_unique<PlayerPopupSchema>("PopUpRating");
    duplicate->SetCloseType("second");
    m_manager.AddOpenEvent(std::move(duplicate));
    EXPECT_TRUE(m_sdkLog.Contains("AddOpenEvent() open schemas already contain a schema of type "));
    m_manager.CloseOpenEvent<PlayerPopupSchema>();
    const ParameterTable& sent = recorder.events.back();
    EXPECT_EQ(*sent.Find("app_action_context"), ParameterValue("first"));
    EXPECT_EQ(*sent.Find("event_join_id"), secondJoin);
    EXPECT_NE(secondJoin, firstJoin);
}

TEST_F(AnalyticsManagerTest, GetOrJoinKeepsOneEventUntilItIsClosed) {
    RecordingProvider& recorder = StartInstalled();
    auto* first = m_manager.GetOpenOrJoinEvent<PlayerPopupSchema>();
    EXPECT_EQ(m_manager.GetOpenOrJoinEvent<PlayerPopupSchema>(), first);
    m_manager.CloseOpenEvent<PlayerPopupSchema>();
    m_manager.CloseOpenEvent<PlayerPopupSchema>();  // nothing open: nothing sent
    EXPECT_EQ(recorder.Count("player_popup"), 1);
    // A key holding another class is overridden, and that event is dropped unsent.
    const int key = m_manager.AddOpenEventWithKey(Generic("g"));
    [[maybe_unused]] auto* popup = m_manager.GetOpenOrJoinEventWithKey<PlayerPopupSchema>(key);
    EXPECT_TRUE(m_sdkLog.Contains("GetOpenOrJoinEventWithKey() a different event type exists with the same key"));
    // The key now holds a popup, so closing it as a GenericEvent sends nothing and leaves the
    // popup open. The next close, with the matching class, sends it and brings the count to 2.
    m_manager.CloseOpenEventWithKey<GenericEvent>(key);
    EXPECT_EQ(recorder.Count("g"), 0);
    m_manager.CloseOpenEventWithKey<PlayerPopupSchema>(key);
    EXPECT_EQ(recorder.Count("player_popup"), 2);
}

struct GapCase {
    std::int64_t pauseMs;
    bool keepsSession;
};

class SessionGapTest : public AnalyticsManagerTest, public testing::WithParamInterface<GapCase> {};

// The pause sends an ENDED event and the resume a STARTED one even when the session is kept. The
// limit is inclusive: 120000 ms keeps the id, 120001 ms replaces it. The STARTED event has to
// carry the id valid after the resume, whichever case applies.
TEST_P(SessionGapTest, APauseUpTo120000MsKeepsTheSession) {
    RecordingProvider& recorder = StartInstalled();
    const std::string before = AnalyticsManager::GetGameSessionID();
    m_manager.DoOnApplicationPause(true);
    Advance(GetParam().pauseMs);
    m_manager.DoOnApplicationPause(false);
    EXPECT_EQ(AnalyticsManager::GetGameSessionID() == before, GetParam().keepsSession);
    // front() and back() are undefined on an empty vector, and the two events must be separate
    // entries, so the test stops here if fewer arrived.
    ASSERT_GE(recorder.events.size(), 2u);
    EXPECT_EQ(*recorder.events.front().Find("app_action_context"), ParameterValue("ENDED"));
    EXPECT_EQ(*recorder.events.back().Find("app_action_context"), ParameterValue("STARTED"));
    EXPECT_EQ(*recorder.events.back().Find("game_session_id"), ParameterValue(AnalyticsManager::GetGameSessionID()));
}

INSTANTIATE_TEST_SUITE_P(Gaps, SessionGapTest,
                         testing::Values(GapCase{0, true}, GapCase{120000, true}, GapCase{120001, false}));

// The second resume comes only 10 ms after the first, far inside the permitted gap. The new id
// therefore results from the missing pause and not from the time that passed.
TEST_F(AnalyticsManagerTest, AResumeWithoutAPauseMakesANewSession) {
    StartInstalled();
    m_manager.DoOnApplicationPause(true);
    Advance(5);
    m_manager.DoOnApplicationPause(false);
    const std::string first = AnalyticsManager::GetGameSessionID();
    Advance(10);
    m_manager.DoOnApplicationPause(false);
    EXPECT_NE(AnalyticsManager::GetGameSessionID(), first);
}

TEST_F(AnalyticsManagerTest, TheInstallEventIsMarkedSentBeforeItLeavesAndCompletedOnLoading) {
    RecordingProvider& recorder = StartAnalytics();
    EXPECT_EQ(m_manager.AppInstallKey(), 0);
    // The flag is already set while the event is still open and unsent, so a run that ends in
    // between does not make a second install event on the next start.
    EXPECT_TRUE(BucketAnalytics::SentPlayerInstallEvent());
    EXPECT_EQ(recorder.Count("app_install"), 0);
    ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
    // The second signal finds no install event left to complete, so the count stays at 1.
    ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
    ASSERT_EQ(recorder.Count("app_install"), 1);
    const ParameterTable& install = recorder.events.back();
    EXPECT_EQ(*install.Find("game_device_type"), ParameterValue("MOBILE"));
    EXPECT_TRUE(install.Contains("event_join_id"));
}

TEST_F(AnalyticsManagerTest, TheInstallEventCarriesTheAttributionSdksDeviceId) {
    // Set before analytics starts, so the id is available whenever the event reads it.
    vendors::attribution::AttributionSdk::SetDeviceId("af-device-7");
    RecordingProvider& recorder = StartAnalytics();
    ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
    ASSERT_EQ(recorder.Count("app_install"), 1);
    const ParameterValue* id = recorder.events.back().Find("game_appsflyer_id");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(*id, ParameterValue("af-device-7"));
}

TEST_F(AnalyticsManagerTest, WithTheInstallFlagSetNoInstallEventIsMade) {
    RecordingProvider& recorder = StartInstalled();
    EXPECT_EQ(m_manager.AppInstallKey(), -1);
    ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke();
    // Flushing as well shows that no install event is waiting unsent, which the loading signal
    // alone would not reveal.
    m_manager.FlushSession();
    EXPECT_EQ(recorder.Count("app_install"), 0);
}

TEST_F(AnalyticsManagerTest, QuitSendsEveryOpenEventOnceThenFlushesThenResetsTheValidator) {
    // Starts without the install flag on purpose, so that three events are open at the quit: the
    // install event, the popup held by class and the generic one held by key.
    RecordingProvider& recorder = StartAnalytics();
    m_validator.OnEventSuccess(R"({"parameters": []})");
    m_manager.AddOpenEvent(std::make_unique<PlayerPopupSchema>("PopUpTermsOfUse"));
    m_manager.AddOpenEventWithKey(Generic("keyed"));
    m_manager.DoOnApplicationQuit();
    EXPECT_EQ(recorder.Count("player_popup"), 1);
    EXPECT_EQ(recorder.Count("keyed"), 1);
    EXPECT_EQ(recorder.Count("app_install"), 1);  // sent by the flush without the region
    EXPECT_EQ(recorder.flushes, 1);
    EXPECT_FALSE(m_validator.IsInitialized());
    m_manager.FlushSession();
    // Still the three events sent at the quit: the extra flush finds nothing open and sends
    // nothing twice.
    EXPECT_EQ(recorder.events.size(), 3u);
}

TEST_F(AnalyticsManagerTest, AProviderThatThrowsDoesNotKeepAnEventFromTheOthers) {
    PublishAnalytics();
    auto* faulty = engine::GameObject::Create("Faulty")->AddComponent<RecordingProvider>();
    faulty->throwOnEvent = true;
    BucketAnalytics::SetSentPlayerInstallEvent(true);
    // The faulty provider goes in first, so its exception comes before the healthy one has had its
    // turn.
    m_manager.Initialize({}, faulty);
    auto* healthy = engine::GameObject::Create("Healthy")->AddComponent<RecordingProvider>();
    m_manager.RegisterProvider(healthy);
    m_manager.AddInstantEvent(std::make_unique<SDKInitSchema>(true, "ctx", "", 1));
    EXPECT_EQ(healthy->Count("sdk_init"), 1);
    EXPECT_TRUE(m_sdkLog.Contains("provider fault"));
    // A null event is the caller's mistake and is thrown back to the caller, unlike a provider's
    // exception, which is logged and goes no further.
    EXPECT_THROW(m_manager.AddInstantEvent(nullptr), ZRCore::ArgumentNullException);
}

// The last provider takes the event's table rather than copying it: one read before it must keep a
// whole table of its own, and the last must still receive everything.
TEST_F(AnalyticsManagerTest, EveryProviderKeepsTheWholeTableWhicheverReadsLast) {
    PublishAnalytics();
    BucketAnalytics::SetSentPlayerInstallEvent(true);
    auto* first = engine::GameObject::Create("First")->AddComponent<RecordingProvider>();
    m_manager.Initialize({}, first);
    auto* last = engine::GameObject::Create("Last")->AddComponent<RecordingProvider>();
    m_manager.RegisterProvider(last);
    m_manager.AddInstantEvent(std::make_unique<SDKInitSchema>(true, "ctx", "", 1));
    ASSERT_EQ(first->events.size(), 1u);
    ASSERT_EQ(last->events.size(), 1u);
    EXPECT_EQ(first->events[0], last->events[0]);
    // Two empty tables would also be equal, so one known field is checked as well.
    const ParameterValue* type = last->events[0].Find("event_info_type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(*type, ParameterValue("sdk_init"));
}

// Goes through three states: no settings published, settings published with debug mode off, and
// debug mode on. The first two refuse the event with -1. Refused events use up no key, so the
// first accepted one receives 0.
TEST_F(AnalyticsManagerTest, DebugEventsOpenOnlyInDebugMode) {
    RecordingProvider& recorder = StartInstalled();
    EXPECT_EQ(m_manager.AddOpenDebugEventWithKey(Generic("debug")), -1);
    EXPECT_TRUE(m_sdkLog.Contains("Could not add debug analytic because game settings were not found"));
    zrtest::PublishedCoreSettings settings;
    EXPECT_EQ(m_manager.AddOpenDebugEventWithKey(Generic("debug")), -1);
    // This is a copy of the analytics settings. The change takes effect only once SetAnalytics
    // writes the copy back.
    ZRGameSettings::Analytics analytics = settings.Settings().Analytics();
    analytics.SetDebugMode(true);
    settings.Settings().SetAnalytics(analytics);
    EXPECT_EQ(m_manager.AddOpenDebugEventWithKey(Generic("debug")), 0);
    m_manager.FlushSession();
    EXPECT_EQ(recorder.Count("debug"), 1);
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
