// Local notifications through the boot scene's manager and the Android provider: scheduled on focus
// loss from the remote messages, cancelled and reported on return, the permission question, and
// the notification that opened the application.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/PushNotificationManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/notifications/LocalNotifications.h"
#include "platform/vendors/notifications/PermissionRequest.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/PushNotificationsBucket.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/PushNotificationsAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "sdk/services/PushNotifications/AndroidPushNotifications.h"
#include "sdk/services/PushNotifications/LocalPushNotificationsManager.h"
#include "sdk/services/PushNotifications/ScheduledNotificationsText.h"
#include "tests/sdk/services/ServicesFixture.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/TempAssetsFolder.h"

namespace ZRPushNotifications {
namespace {

using vendors::notifications::LocalNotifications;
using vendors::notifications::PermissionRequest;
using vendors::notifications::PermissionStatus;
using ZRCore::SaveData::PushNotificationsBucket;
using ZRCore::Utils::DateTime;
using ZRCore::Utils::TimeUtils;

constexpr std::int64_t START_MS = 1'700'000'000'000;
constexpr std::int64_t HOUR_MS = 3'600'000;

// The clock is installed as a plain function, which cannot capture a fixture, so the time it
// returns lives at namespace scope. SetUp resets it for each test.
DateTime s_now;
DateTime DeviceClock() noexcept { return s_now; }

// Delays are in milliseconds: one hour, 24 hours and 72 hours. Title and message are localisation
// keys, resolved through the English table that SetUp writes.
constexpr const char* THREE_MESSAGES = R"({"pushNotifications": {"messages": [
    {"timeMS": 3600000, "title": "Push.Title", "message": "Push.Hour", "messageId": "hour"},
    {"timeMS": 86400000, "title": "Push.Title", "message": "Push.Day", "messageId": "day"},
    {"timeMS": 259200000, "title": "Push.Title", "message": "Push.ThreeDays", "messageId": "three_days"}]}})";

// The service's description of an analytics event sent, read back from the event's table.
std::optional<PushNotificationAnalyticsEvent> Described(const ZRAnalytics::Analytics::ParameterTable& event) {
    using Log = zrtest::AnalyticsEventLog;
    // Reads a number the event is known to carry. Call it only for event types that have the key,
    // since the result of Find is dereferenced directly.
    const auto number = [&event](std::string_view key) { return *event.Find(key)->As<std::int64_t>(); };
    const std::string type = Log::Text(event, "event_info_type");
    const std::string id = Log::Text(event, "app_action_id");
    const std::string body = Log::Text(event, "app_action_body");
    const std::string context = Log::Text(event, "app_action_context");
    if (type == "player_popup") return PushNotificationPopup{Log::Text(event, "app_action_type"), context};
    if (type == "game_push_scheduled") return PushNotificationScheduled{id, body, number("app_action_duration"), context};
    if (type == "game_push_session") return PushNotificationSession{id, body, context};
    if (type == "game_push_verified") {
        return PushNotificationPushVerified{id, number("app_action_duration"), body, context,
                                            *event.Find("app_action_verified")->As<bool>(),
                                            Log::Text(event, "app_action_type")};
    }
    if (type == "game_push_notifications") {
        for (const auto acceptance : {PushNotificationAcceptance::ACCEPTED, PushNotificationAcceptance::REJECTED,
                                      PushNotificationAcceptance::TURNED_OFF, PushNotificationAcceptance::TURNED_ON}) {
            // Indexed by the enumerator's value, so the order of the names has to follow the order
            // of PushNotificationAcceptance.
            static constexpr const char* NAMES[] = {"accepted", "rejected", "turned_off", "turned_on"};
            if (context == NAMES[static_cast<int>(acceptance)]) return PushNotificationStatus{acceptance};
        }
    }
    // Events of other kinds give no description, and the sink in SetUp then leaves them out of
    // m_events.
    return std::nullopt;
}

class LocalPushNotificationsManagerTest : public zrtest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The device keeps the player's answer for the process; each test starts on a new install's.
        platform::android::PushNotificationManager::SetNotificationPermission(false);
        // Set before the clock is installed, so that no caller can read the time left by the
        // previous test.
        s_now = TimeUtils::GetDateTimeFromEpochTime(START_MS);
        TimeUtils::SetClock(&DeviceClock);
        m_analytics.emplace();
        // The subscription captures this and is kept in m_sink, which ends it when the fixture is
        // destroyed.
        m_sink = ZRAnalytics::Analytics::DebugAnalyticsProvider::DebugAnalyticSent().Subscribe(
            [this](const ZRAnalytics::Analytics::ParameterTable& event) {
                if (auto described = Described(event)) m_events.push_back(std::move(*described));
            });
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"Push": {"Title": "Patrol is waiting",
                           "Hour": "Back on duty?", "Day": "The road misses you", "ThreeDays": "Come back"}}})");
        // Settings and the localisation table are written before the services that read them are
        // published and initialised.
        SetCoreSettings(THREE_MESSAGES);
        Publish();
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
    }
    void TearDown() override {
        // Removes the test clock before the base class tears down, so that later tests do not run
        // on this file's frozen time.
        TimeUtils::SetClock(nullptr);
        ServicesFixture::TearDown();
    }

    // The boot scene's manager, through its first frame; the permission question is queued unless
    // the flag says otherwise.
    void StartManager(bool requestAuthorizationOnAppLaunch = true) {
        auto* boot = engine::GameObject::Create("Boot");
        // The object stays inactive while the component is added and configured. Activating it
        // afterwards lets the manager start with the flag already set.
        boot->SetActive(false);
        m_manager = boot->AddComponent<LocalPushNotificationsManager>();
        m_manager->SetRequestAuthorizationOnAppLaunch(requestAuthorizationOnAppLaunch);
        boot->SetActive(true);
        RunFrames(1);
    }
    // Scheduling needs both the device's permission and the player's saved choice. Tests call this
    // before StartManager, so the manager starts as allowed.
    static void AllowOnDevice() {
        platform::android::PushNotificationManager::SetNotificationPermission(true);
        PushNotificationsBucket::SetPushNotificationEnabled(true);
    }
    void AdvanceClock(std::int64_t ms) { s_now += std::chrono::milliseconds(ms); }

    // Picks the recorded events of one type, in the order they were sent, and returns copies. The
    // result therefore stays valid after m_events is cleared.
    template <typename Event>
    [[nodiscard]] std::vector<Event> EventsOf() const {
        std::vector<Event> found;
        for (const auto& event : m_events)
            if (const auto* typed = std::get_if<Event>(&event)) found.push_back(*typed);
        return found;
    }

    zrtest::TempAssetsFolder m_assets;
    ZRLocalisation::Localisation::TextManager m_textManager;
    LocalPushNotificationsManager* m_manager = nullptr;
    std::vector<PushNotificationAnalyticsEvent> m_events;
    std::optional<zrtest::AnalyticsEventLog> m_analytics;
    // Declared after m_events and so destroyed before it, which means the callback cannot write to
    // a vector that is already gone.
    ZRCore::Subscription m_sink;
};

TEST_F(LocalPushNotificationsManagerTest, FocusLossSchedulesEveryRemoteMessageAndStoresThem) {
    AllowOnDevice();
    StartManager();
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0],
              (vendors::notifications::NotificationChannel{"Halvorn 3D_Default", "Halvorn 3D_Notification_Channel",
                                                           "Halvorn 3D Android Push Notification",
                                                           vendors::notifications::Importance::Default}));

    // Losing focus is the trigger: the manager schedules the remote messages here and not at its
    // start.
    engine::Engine::SetFocus(false);

    const auto& scheduled = LocalNotifications::ScheduledNotifications();
    const auto sent = EventsOf<PushNotificationScheduled>();
    ASSERT_EQ(scheduled.size(), 3u);
    ASSERT_EQ(sent.size(), 3u);
    // The settings give milliseconds, while the analytics event carries seconds: 3600000 becomes
    // 3600. The order follows the messages in the settings.
    const std::vector<std::int64_t> delays{3600, 86400, 259200};
    const std::vector<std::string> bodies{"Back on duty?", "The road misses you", "Come back"};
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        const auto& notification = scheduled[i].notification;
        EXPECT_EQ(scheduled[i].channelId, "Halvorn 3D_Default");
        EXPECT_EQ(notification.title, "Patrol is waiting");
        EXPECT_EQ(notification.text, bodies[i]);
        EXPECT_EQ(notification.smallIcon, "game_icon_small");
        EXPECT_EQ(notification.largeIcon, "game_icon_large");
        // Exact equality works because the test clock stands still between scheduling and this
        // check.
        EXPECT_EQ(notification.fireTime, s_now + std::chrono::seconds(delays[i]));
        EXPECT_EQ(sent[i].delaySeconds, delays[i]);
        EXPECT_EQ(sent[i].uniqueId.size(), 32u);
        // The intent data is the caller's own data, a line break, then the message id and unique
        // id joined by a comma. Remote messages have no data of their own, so the text begins with
        // the line break, as in "\nhour," and the unique id.
        EXPECT_EQ(notification.intentData, "\n" + sent[i].messageId + "," + sent[i].uniqueId);
    }

    const std::optional<std::string> stored = PushNotificationsBucket::ScheduledPushNotifications();
    ASSERT_TRUE(stored);
    const auto entries = ScheduledNotificationsText::Read(*stored);
    ASSERT_EQ(entries.size(), 3u);
    // A stored entry is keyed by the platform's notification id and the message id, for example
    // "7_hour" for id 7.
    EXPECT_EQ(entries[0].first, std::to_string(scheduled[0].id) + "_hour");
    EXPECT_EQ(entries[0].second, (LocalPushNotificationsBase::SavedNotificationData{
                                     s_now + std::chrono::hours(1), "Patrol is waiting", "hour", sent[0].uniqueId}));
    EXPECT_NE(stored->find(R"("Time":")" + ScheduledNotificationsText::FormatTime(s_now + std::chrono::hours(1))),
              std::string::npos);
}

TEST_F(LocalPushNotificationsManagerTest, ReturningCancelsAllAndReportsTheStoredScheduleOnce) {
    AllowOnDevice();
    StartManager();
    engine::Engine::SetFocus(false);
    const auto sent = EventsOf<PushNotificationScheduled>();
    ASSERT_EQ(sent.size(), 3u);
    // Clears the scheduling events so that the checks below see just what the return reports. The
    // copies in sent keep the unique ids.
    m_events.clear();

    // Two hours later the one-hour message is 3600 s past its time and counts as verified. The
    // other two are still 22 and 70 hours away, so they report "too_early" with a duration of 0.
    AdvanceClock(2 * HOUR_MS);
    engine::Engine::SetFocus(true);

    EXPECT_TRUE(LocalNotifications::ScheduledNotifications().empty());
    EXPECT_EQ(EventsOf<PushNotificationPushVerified>(),
              (std::vector<PushNotificationPushVerified>{
                  {sent[0].uniqueId, 3600, "Patrol is waiting", "hour", true, ""},
                  {sent[1].uniqueId, 0, "Patrol is waiting", "day", false, "too_early"},
                  {sent[2].uniqueId, 0, "Patrol is waiting", "three_days", false, "too_early"}}));
    // The stored schedule is removed once reported. That is what keeps the next return from
    // reporting the same notifications again.
    EXPECT_FALSE(PushNotificationsBucket::ScheduledPushNotifications());

    m_events.clear();
    engine::Engine::SetFocus(true);
    EXPECT_TRUE(EventsOf<PushNotificationPushVerified>().empty());
}

TEST_F(LocalPushNotificationsManagerTest, WhileNotAllowedFocusChangesDoNothingButTheStartStillReports) {
    // Stands for a schedule left by an earlier run, so it has to be stored before the manager
    // starts. The entry was due 90.5 s ago, and the report gives whole seconds, 90.
    PushNotificationsBucket::SetScheduledPushNotifications(ScheduledNotificationsText::Write(
        {{"7_hour", {s_now - std::chrono::milliseconds(90'500), "Patrol is waiting", "hour", "u1"}}}));
    StartManager();

    EXPECT_EQ(
        EventsOf<PushNotificationPushVerified>(),
        (std::vector<PushNotificationPushVerified>{{"u1", 90, "Patrol is waiting", "hour", false, "turned_off"}}));
    engine::Engine::SetFocus(false);
    EXPECT_TRUE(LocalNotifications::ScheduledNotifications().empty());
    EXPECT_TRUE(EventsOf<PushNotificationScheduled>().empty());
}

TEST_F(LocalPushNotificationsManagerTest, WithoutMessagesTheEmptyScheduleIsStored) {
    // Replaces the three messages that SetUp put into the core settings.
    SetCoreSettings("{}");
    AllowOnDevice();
    StartManager();
    engine::Engine::SetFocus(false);
    EXPECT_TRUE(LocalNotifications::ScheduledNotifications().empty());
    // An empty schedule is stored as "{}", which differs from the empty optional that means
    // nothing is stored.
    EXPECT_EQ(PushNotificationsBucket::ScheduledPushNotifications(), std::optional<std::string>("{}"));
}

TEST_F(LocalPushNotificationsManagerTest, AFacadeNotificationJoinsTheStoredScheduleAndADelayOfZeroIsRefused) {
    SetCoreSettings("{}");
    AllowOnDevice();
    StartManager();
    auto* access = ZRCore::Umbrella::PushNotifications();
    ASSERT_NE(access, nullptr);

    // Zero and a negative delay are refused alike and log the same message, hence the count of 2.
    access->CreateLocalPushNotification(0, "Now", "body", "now", "");
    access->CreateLocalPushNotification(-HOUR_MS, "Before", "body", "before", "");
    EXPECT_EQ(m_sdkLog.Count("Notification trying to be set with a time of 0 which is not allowed, notification "
                             "not set: "),
              2);
    access->CreateLocalPushNotification(HOUR_MS, "Later", "body", "later", "data");
    ASSERT_EQ(LocalNotifications::ScheduledNotifications().size(), 1u);
    // A search from position 0 that returns 0 is a prefix test. The unique id after the comma
    // differs from run to run, so it is left out.
    EXPECT_EQ(LocalNotifications::ScheduledNotifications()[0].notification.intentData.rfind("data\nlater,", 0), 0u);

    // The facade notification was scheduled earlier, but it reaches the stored schedule on focus
    // loss. Without remote messages it must be the single entry.
    engine::Engine::SetFocus(false);
    const auto entries =
        ScheduledNotificationsText::Read(PushNotificationsBucket::ScheduledPushNotifications().value());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second.MessageId, "later");
}

TEST_F(LocalPushNotificationsManagerTest, TheOpeningNotificationIsReportedOncePerRun) {
    AllowOnDevice();
    StartManager();
    engine::Engine::SetFocus(false);
    const auto sent = EventsOf<PushNotificationScheduled>();
    // Index 1 is the "day" message, as scheduling follows the order of the settings, so sent[1]
    // below describes the same notification.
    LocalNotifications::SetLastOpenedNotification(LocalNotifications::ScheduledNotifications()[1].notification);

    // The platform goes on naming the same opening notification on both returns, yet only one
    // session event may come of it.
    engine::Engine::SetFocus(true);
    engine::Engine::SetFocus(false);
    engine::Engine::SetFocus(true);
    EXPECT_EQ(EventsOf<PushNotificationSession>(),
              (std::vector<PushNotificationSession>{{sent[1].uniqueId, "Patrol is waiting", "day"}}));

    // A notification without intent data has no ids to read back. It is still reported, with its
    // title and with both ids empty.
    vendors::notifications::Notification withoutData;
    withoutData.title = "Without data";
    LocalNotifications::SetLastOpenedNotification(withoutData);
    engine::Engine::SetFocus(false);
    engine::Engine::SetFocus(true);
    EXPECT_EQ(EventsOf<PushNotificationSession>().back(), (PushNotificationSession{"", "Without data", ""}));
}

struct PermissionCase {
    const char* name;
    PermissionStatus answer;
    // The status that the analytics event must carry for this answer.
    PushNotificationAcceptance reported;
};

void PrintTo(const PermissionCase& row, std::ostream* out) { *out << row.name; }

class PermissionQuestionTest : public LocalPushNotificationsManagerTest,
                               public testing::WithParamInterface<PermissionCase> {
protected:
    // The start-up pop-up queue starts with the loading screen.
    void StartQueue() {
        // The queue is initialised after the manager has put its question in, and the loading
        // signal then sets it going.
        m_eventsQueue.Initialise();
        ZRCore::Loading::LoadingManager::OnLoadingStarted().Invoke();
    }
};

TEST_P(PermissionQuestionTest, TheAnswerIsStoredAndTheQuestionIsAskedOncePerInstall) {
    const PermissionCase& row = GetParam();
    PermissionRequest::SetAnswer(row.answer);
    // The delay leaves a stretch of frames in which the question is open but unanswered, which the
    // two checks after StartQueue look at.
    PermissionRequest::SetAnswerDelayFrames(3);
    StartManager();
    StartQueue();
    EXPECT_EQ(PermissionRequest::RequestCount(), 1);
    EXPECT_FALSE(PushNotificationsBucket::PushNotificationAnswered());
    // Six frames are more than the delay of three, so the answer has arrived and the pop-up has
    // closed.
    RunFrames(6);

    const bool accepted = row.answer == PermissionStatus::Allowed;
    // Compares the whole list, so order counts: the pop-up opens, the answer is reported, then the
    // pop-up closes. Any additional event fails the test.
    EXPECT_EQ(m_events,
              (std::vector<PushNotificationAnalyticsEvent>{PushNotificationPopup{"PopUpPushNotifications", "open"},
                                                           PushNotificationStatus{row.reported},
                                                           PushNotificationPopup{"PopUpPushNotifications", "close"}}));
    EXPECT_TRUE(PushNotificationsBucket::PushNotificationAnswered());
    EXPECT_EQ(PushNotificationsBucket::PushNotificationEnabled(), accepted);
    // The answer has to reach the saved bucket and the running provider alike, or the two would
    // disagree until the next start.
    EXPECT_EQ(m_manager->NotificationsProvider()->NotificationEnabled(), accepted);
    // The question must leave the start-up queue once answered, so that the events behind it can
    // have their turn.
    EXPECT_TRUE(m_sdkLog.Contains("Event Queue - Unsubscribed RequestUserAuthorization"));

    // Another start asks nothing and reports only what the device settings changed since.
    m_events.clear();
    // After "Denied" this is a change made in the device settings, from off to on. After "Allowed"
    // the permission was already given, so nothing differs.
    platform::android::PushNotificationManager::SetNotificationPermission(true);
    // A new provider plays the next start. It shares the saved bucket with the first one, so it
    // finds the question already answered.
    AndroidPushNotifications nextStart;
    nextStart.Initialise();
    nextStart.RequestUserAuthorization();
    RunFrames(6);
    // The request count belongs to the platform and not to a provider, so a second question from
    // nextStart would show as 2.
    EXPECT_EQ(PermissionRequest::RequestCount(), 1);
    const std::vector<PushNotificationAnalyticsEvent> changed{
        PushNotificationStatus{PushNotificationAcceptance::TURNED_ON}};
    EXPECT_EQ(m_events, accepted ? std::vector<PushNotificationAnalyticsEvent>{} : changed);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PermissionQuestionTest,
    testing::Values(PermissionCase{"Allowed", PermissionStatus::Allowed, PushNotificationAcceptance::ACCEPTED},
                    PermissionCase{"Denied", PermissionStatus::Denied, PushNotificationAcceptance::REJECTED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalPushNotificationsManagerTest, WithoutTheLaunchFlagNothingIsQueued) {
    StartManager(false);
    // Starts the queue just as the permission tests do, so that the missing question is due to the
    // launch flag and not to a queue that never ran.
    m_eventsQueue.Initialise();
    ZRCore::Loading::LoadingManager::OnLoadingStarted().Invoke();
    RunFrames(3);
    EXPECT_EQ(PermissionRequest::RequestCount(), 0);
    EXPECT_FALSE(m_sdkLog.Contains("Event Queue - Subscribed RequestUserAuthorization"));
}

}  // namespace
}  // namespace ZRPushNotifications
