#pragma once

#include <cstdint>
#include <string>

namespace ZRPushNotifications {

// A platform's local-notification provider: schedules the notifications that bring the player
// back and asks for the permission to show them.
class LocalPushNotificationsBase {
public:
    virtual ~LocalPushNotificationsBase() = default;

    virtual void RequestUserAuthorization() {}
    // The id of the scheduled notification; -1 when nothing was scheduled.
    virtual int SendLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                          const std::string& messageBody, const std::string& messageId,
                                          const std::string& customData) = 0;

protected:
    LocalPushNotificationsBase() = default;
};

}  // namespace ZRPushNotifications
