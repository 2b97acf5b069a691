#include "sdk/services/PushNotifications/AndroidPushNotifications.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>

#include <fmt/format.h>
#include <openssl/rand.h>

#include "platform/android/Activity.h"
#include "platform/android/PushNotificationManager.h"
#include "platform/engine/Format.h"
#include "platform/vendors/notifications/LocalNotifications.h"
#include "platform/vendors/notifications/PermissionRequest.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/PushNotificationsBucket.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/PushNotifications/ScheduledNotificationsText.h"

namespace ZRPushNotifications {
namespace {

using vendors::notifications::LocalNotifications;
using vendors::notifications::PermissionStatus;
using ZRCore::Debugging::Debugger;
using ZRCore::SaveData::PushNotificationsBucket;
using ZRCore::Utils::DateTime;
using ZRCore::Utils::TimeUtils;

constexpr std::size_t UNIQUE_ID_LENGTH = 32;
constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

void Log(std::string_view text) { Debugger::Log(text, SharedSystems::NOTIFICATIONS); }

[[nodiscard]] DateTime Now() { return TimeUtils::GetDateTimeFromEpochTime(TimeUtils::GetEpochTimeMills()); }

// The longest delay whose fire time the facility's clock can still hold.
[[nodiscard]] std::int64_t MaxDelayMilliseconds() {
    using std::chrono::milliseconds;
    return std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::time_point::max().time_since_epoch())
               .count() -
           TimeUtils::GetEpochTimeMills();
}

// The text of the key in the current language; the key itself while the facade has no localisation.
[[nodiscard]] std::string Localised(const std::string& key) {
    const ZRCore::Umbrella::LocalisationAccess* localisation = ZRCore::Umbrella::Localisation();
    return localisation != nullptr ? localisation->GetLocalisedString(key) : key;
}

void SaveBuckets() {
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
}

// The first 32 characters of a new random (version 4) GUID in its hyphenated lower-case form.
[[nodiscard]] std::string NewUniqueId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        Debugger::Error("AndroidPushNotifications: no random bytes from the crypto library; the device's are used");
        std::random_device device;
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    text.resize(UNIQUE_ID_LENGTH);
    return text;
}

[[nodiscard]] std::string Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

struct IntentIds {
    std::string messageId;
    std::string uniqueId;
};

// The intent data ends in a line of the message id, ",", the unique id. The unique id holds no
// comma, so the last comma divides them even when the message id has one.
[[nodiscard]] IntentIds ReadIntentData(std::string_view intentData) {
    const auto lineBreak = intentData.rfind('\n');
    const std::string_view ids = lineBreak == std::string_view::npos ? intentData : intentData.substr(lineBreak + 1);
    const auto comma = ids.rfind(',');
    if (comma == std::string_view::npos) return {Trimmed(ids), {}};
    return {Trimmed(ids.substr(0, comma)), Trimmed(ids.substr(comma + 1))};
}

// What the report says of a notification stored at the last focus loss.
[[nodiscard]] PushNotificationPushVerified Verdict(const LocalPushNotificationsBase::SavedNotificationData& stored,
                                                   DateTime now, bool notificationEnabled) {
    PushNotificationPushVerified verdict{stored.UniqueId, 0, stored.Title, stored.MessageId, false, {}};
    if (now < stored.Time) {
        verdict.context = AndroidPushNotifications::CONTEXT_TOO_EARLY;
    } else if (now > stored.Time) {
        // Whole seconds, halves to even (the default rounding mode).
        verdict.secondsSinceDue = std::llrint(std::chrono::duration<double>(now - stored.Time).count());
        verdict.verified = notificationEnabled;
        if (!notificationEnabled) verdict.context = AndroidPushNotifications::CONTEXT_TURNED_OFF;
    }
    return verdict;
}

}  // namespace

void AndroidPushNotifications::Initialise() {
    CheckForPermissionChange();
    Log("Initialise()");
    LocalNotifications::RegisterNotificationChannel({std::string(CHANNEL_ID), std::string(CHANNEL_NAME),
                                                     std::string(CHANNEL_DESCRIPTION),
                                                     vendors::notifications::Importance::Default});
    OnUserRespondedToNotification();
    CancelAllLocalNotifications();
}

void AndroidPushNotifications::DoOnApplicationPause(bool pause) {
    if (!m_notificationEnabled) return;
    if (pause) {
        ScheduleRemoteMessages();
        StoreSchedule();
        return;
    }
    OnUserRespondedToNotification();
    CancelAllLocalNotifications();
    m_notificationsDictionary.clear();
}

void AndroidPushNotifications::RequestUserAuthorization() {
    if (PushNotificationsBucket::PushNotificationAnswered()) {
        UnsubscribeFromEventsQueue();
        return;
    }
    auto* routineHost = ZRCore::Utils::CoroutineHelper::Instance();
    if (routineHost == nullptr) {
        // Quitting: nobody can be asked, and the queue must not wait for an answer.
        UnsubscribeFromEventsQueue();
        return;
    }
    routineHost->Run(RequestAuthorization());
}

int AndroidPushNotifications::SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                                        const std::string& messageBody, const std::string& messageId,
                                                        const std::string& customData) {
    if (inMilliseconds <= 0) {
        Debugger::Error("Notification trying to be set with a time of 0 which is not allowed, notification not set: " +
                        title);
        return -1;
    }
    if (inMilliseconds > MaxDelayMilliseconds()) {
        Debugger::Error("Notification trying to be set beyond the device clock's range, notification not set: " +
                        title);
        return -1;
    }
    Log(ZRCore::Format("SendLocalPushNotification() inMilliseconds: {0}, title: {1}, message: {2}", inMilliseconds,
                       title, messageBody));
    Log("SendLocalPushNotification() Android called");
    const std::string uniqueId = NewUniqueId();
    const DateTime fireTime = Now() + std::chrono::milliseconds(inMilliseconds);
    const std::int64_t delaySeconds = inMilliseconds / MILLISECONDS_PER_SECOND;
    Log("Set NOTIFICATION " + std::to_string(delaySeconds));
    const int id = LocalNotifications::SendNotification(
        {title, messageBody, std::string(GAME_ICON_SMALL), std::string(GAME_ICON_LARGE),
         std::chrono::time_point_cast<std::chrono::system_clock::duration>(fireTime),
         customData + "\n" + messageId + "," + uniqueId},
        CHANNEL_ID);
    if (id < 0) {
        Debugger::Error("Notification refused by the device, notification not set: " + title);
        return -1;
    }
    SendAnalyticsEvent(PushNotificationScheduled{uniqueId, title, delaySeconds, messageId});
    std::string key = std::to_string(id) + "_" + messageId;
    if (std::ranges::none_of(m_notificationsDictionary, [&key](const auto& entry) { return entry.first == key; }))
        m_notificationsDictionary.emplace_back(std::move(key),
                                               SavedNotificationData{fireTime, title, messageId, uniqueId});
    Log("Notification Send with ID: " + std::to_string(id));
    return id;
}

void AndroidPushNotifications::CheckForPermissionChange() {
    const bool device =
        platform::android::PushNotificationManager::HasNotificationPermission(platform::android::Activity::current());
    const bool saved = PushNotificationsBucket::PushNotificationEnabled();
    if (device != saved) {
        PushNotificationsBucket::SetPushNotificationEnabled(device);
        SendAnalyticsEvent(PushNotificationStatus{device ? PushNotificationAcceptance::TURNED_ON
                                                         : PushNotificationAcceptance::TURNED_OFF});
    }
    Log(ZRCore::Format("CheckForPermissionChange() Saved: {0}, Device: {1}", saved, device));
    m_notificationEnabled = device;
}

void AndroidPushNotifications::OnUserRespondedToNotification() {
    auto opened = LocalNotifications::GetLastOpenedNotification();
    if (!opened) {
        Log("OnUserRespondedToNotification() - Last notification data is null");
        return;
    }
    if (opened == m_reportedOpening) {
        Log("OnUserRespondedToNotification() - Already reported");
        return;
    }
    const IntentIds ids = ReadIntentData(opened->intentData);
    Log("User opened app using notification, id: " + ids.messageId);
    SendAnalyticsEvent(PushNotificationSession{ids.uniqueId, opened->title, ids.messageId});
    m_reportedOpening = std::move(opened);
}

void AndroidPushNotifications::CancelAllLocalNotifications() {
    Log("CancelAllLocalNotifications()");
    ReportStoredSchedule();
    LocalNotifications::CancelAllNotifications();
}

engine::Routine AndroidPushNotifications::RequestAuthorization() {
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";

    Log("Requesting push notifications authorization");
    const vendors::notifications::PermissionRequest request;
    SendAnalyticsEvent(PushNotificationPopup{std::string(POPUP_TYPE), std::string(OPEN)});
    while (request.Status() == PermissionStatus::RequestPending) co_await engine::NextFrame{};

    const bool accepted = request.Status() == PermissionStatus::Allowed;
    Log(ZRCore::Format("Push notifications authorization accepted: {0}", accepted));
    SendAnalyticsEvent(
        PushNotificationStatus{accepted ? PushNotificationAcceptance::ACCEPTED : PushNotificationAcceptance::REJECTED});
    SendAnalyticsEvent(PushNotificationPopup{std::string(POPUP_TYPE), std::string(CLOSE)});
    // The answer is kept before the queue moves on, so a fault in the next pop-up cannot lose it.
    m_notificationEnabled = accepted;
    PushNotificationsBucket::SetPushNotificationAnswered(true);
    PushNotificationsBucket::SetPushNotificationEnabled(accepted);
    SaveBuckets();
    UnsubscribeFromEventsQueue();
}

void AndroidPushNotifications::ScheduleRemoteMessages() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!settings) return;
    for (const auto& message : settings->PushNotifications().Messages())
        SendLocalPushNotification(message.TimeMS(), Localised(message.Title()), Localised(message.Message()),
                                  message.MessageId(), {});
}

void AndroidPushNotifications::StoreSchedule() const {
    PushNotificationsBucket::SetScheduledPushNotifications(
        ScheduledNotificationsText::Write(m_notificationsDictionary));
    SaveBuckets();
}

void AndroidPushNotifications::ReportStoredSchedule() const {
    const std::optional<std::string> stored = PushNotificationsBucket::ScheduledPushNotifications();
    if (!stored || stored->empty()) return;
    const DateTime now = Now();
    for (const auto& [key, notification] : ScheduledNotificationsText::Read(*stored)) {
        Log(ZRCore::Format("Stored notification {0} due at {1}", notification.MessageId,
                           ScheduledNotificationsText::FormatTime(notification.Time)));
        SendAnalyticsEvent(Verdict(notification, now, m_notificationEnabled));
    }
    // Reported once: the next start or focus gain must not report these again.
    PushNotificationsBucket::SetScheduledPushNotifications(std::nullopt);
    SaveBuckets();
}

}  // namespace ZRPushNotifications
