#pragma once
// The device's local-notification facility: channels, notifications scheduled on them, cancelling,
// and the notification whose tap opened the application. Nothing is shown headless: the facility
// keeps what it was asked, for the host and tests to read, and the host says which notification
// the player opened the application from. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vendors/notifications/Notification.h"

namespace vendors::notifications {

class LocalNotifications {
public:
    struct Scheduled {
        int id;
        std::string channelId;
        Notification notification;

        friend bool operator==(const Scheduled&, const Scheduled&) = default;
    };

    LocalNotifications() = delete;

    // A channel with the id of a registered one replaces it.
    static void RegisterNotificationChannel(NotificationChannel channel);
    // The new notification's id, counting from 1; -1, logged, on a channel that is not registered.
    [[nodiscard]] static int SendNotification(Notification notification, std::string_view channelId);
    // Every scheduled and every shown notification of the application.
    static void CancelAllNotifications();
    // The notification whose tap opened the application, for as long as the application runs;
    // none when it was opened otherwise.
    [[nodiscard]] static std::optional<Notification> GetLastOpenedNotification();

    // Host and test side.
    [[nodiscard]] static const std::vector<NotificationChannel>& Channels() noexcept;
    // In the order they were scheduled.
    [[nodiscard]] static const std::vector<Scheduled>& ScheduledNotifications() noexcept;
    static void SetLastOpenedNotification(std::optional<Notification> notification);
    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();
};

}  // namespace vendors::notifications
