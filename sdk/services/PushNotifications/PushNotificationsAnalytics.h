#pragma once
// The analytics events of the local notifications, each holding what its event is built with:
// the permission status ("game_push_notifications"), a scheduled notification
// ("game_push_scheduled"), the verdict on one scheduled last time ("game_push_verified"), the
// notification that opened the application ("game_push_session") and the "player_popup" event of
// the permission question.

#include <cstdint>
#include <string>
#include <variant>

namespace ZRPushNotifications {

// Sent as its name in lower case.
enum class PushNotificationAcceptance : std::int32_t { ACCEPTED = 0, REJECTED = 1, TURNED_OFF = 2, TURNED_ON = 3 };

struct PushNotificationStatus {
    PushNotificationAcceptance acceptance;

    friend bool operator==(const PushNotificationStatus&, const PushNotificationStatus&) = default;
};

struct PushNotificationScheduled {
    std::string uniqueId;
    std::string title;
    std::int64_t delaySeconds;
    std::string messageId;

    friend bool operator==(const PushNotificationScheduled&, const PushNotificationScheduled&) = default;
};

struct PushNotificationPushVerified {
    std::string uniqueId;
    std::int64_t secondsSinceDue;  // 0 while not yet due
    std::string title;
    std::string messageId;
    bool verified;
    std::string context;  // "too_early", "turned_off" or empty

    friend bool operator==(const PushNotificationPushVerified&, const PushNotificationPushVerified&) = default;
};

struct PushNotificationSession {
    std::string uniqueId;
    std::string title;
    std::string messageId;

    friend bool operator==(const PushNotificationSession&, const PushNotificationSession&) = default;
};

// Opened with a key, given the status as its close type and closed at once.
struct PushNotificationPopup {
    std::string popupType;
    std::string closeType;

    friend bool operator==(const PushNotificationPopup&, const PushNotificationPopup&) = default;
};

using PushNotificationAnalyticsEvent =
    std::variant<PushNotificationStatus, PushNotificationScheduled, PushNotificationPushVerified,
                 PushNotificationSession, PushNotificationPopup>;

}  // namespace ZRPushNotifications
