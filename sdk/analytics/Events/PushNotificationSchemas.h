#pragma once
// The local notifications' events, all closed: the permission status, a notification scheduled,
// the notification that opened the application, and the verdict on one scheduled last time.

#include <cstdint>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "game_push_notifications"; the acceptance is sent as its name in lower case.
class PushNotificationStatusSchema : public ClosedSchema {
public:
    enum class PushNotificationAcceptance : std::int32_t { ACCEPTED, REJECTED, TURNED_OFF, TURNED_ON };

    explicit PushNotificationStatusSchema(PushNotificationAcceptance acceptance);
};

// "game_push_scheduled".
class PushNotificationScheduled : public ClosedSchema {
public:
    PushNotificationScheduled(const std::string& uniqueId, const std::string& title, std::int64_t delay,
                              const std::string& messageId);
};

// "game_push_session".
class PushNotificationSession : public ClosedSchema {
public:
    PushNotificationSession(const std::string& uniqueId, const std::string& title, const std::string& messageId);
};

// "game_push_verified".
class PushNotificationPushVerified : public ClosedSchema {
public:
    PushNotificationPushVerified(const std::string& uniqueId, std::int64_t duration, const std::string& title,
                                 const std::string& messageId, bool verified, const std::string& context);
};

}  // namespace ZRAnalytics::Analytics
