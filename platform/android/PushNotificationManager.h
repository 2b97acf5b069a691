#pragma once
// The Java plug-in class "com.settings.pushnotifications.PushNotificationManager": whether the
// device lets the application show notifications. The device's answer is the host's to set: the
// player grants it through the notification-permission request or in the device settings. Main
// thread only.

namespace platform::android {

class Activity;

class PushNotificationManager {
public:
    PushNotificationManager() = delete;

    // False until granted, as on a device that asks before the first notification.
    [[nodiscard]] static bool HasNotificationPermission(const Activity& activity) noexcept;

    // Host side: the player changes the permission.
    static void SetNotificationPermission(bool granted) noexcept;
};

}  // namespace platform::android
