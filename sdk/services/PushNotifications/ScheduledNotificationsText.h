#pragma once
// The stored form of the scheduled notifications, the text "SCHEDULED_PUSH_NOTIFICATIONS" of the
// push-notification bucket: one JSON object whose member names are the map's keys and whose values
// are objects with "Time" (the fire time as an ISO 8601 local date and time with its UTC offset,
// "2024-03-05T14:30:00.0000000+01:00"), "Title", "MessageId" and "UniqueId". Stateless.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/base/Time/TimeUtils.h"
#include "sdk/services/PushNotifications/LocalPushNotificationsBase.h"

namespace ZRPushNotifications {

class ScheduledNotificationsText {
public:
    using NotificationsMap = LocalPushNotificationsBase::NotificationsMap;

    ScheduledNotificationsText() = delete;

    [[nodiscard]] static std::string Write(const NotificationsMap& notifications);
    // Entries that cannot be read are logged and left out; a text that is no JSON object gives none.
    [[nodiscard]] static NotificationsMap Read(std::string_view text);

    // In the local zone of the C library (the TZ variable), at the offset it has at that instant.
    [[nodiscard]] static std::string FormatTime(ZRCore::Utils::DateTime time);
    // Takes a local date and time with a UTC offset ("+01:00", "-05:30" or "Z"), up to seven
    // fraction digits; none for anything else.
    [[nodiscard]] static std::optional<ZRCore::Utils::DateTime> ParseTime(std::string_view text);
};

}  // namespace ZRPushNotifications
