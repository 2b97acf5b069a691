#pragma once
// The Java plug-in class "com.settings.pushnotifications.PushNotificationManager": whether the
// device lets the application show notifications. The device's answer is the host's to set: the
// player grants it through the notification-permission request or in the device settings. A phone
// keeps the answer with the install, so the host may name a file that keeps it across runs. Main
// thread only.

#include <filesystem>
#include <optional>

namespace platform::android {

class Activity;

class PushNotificationManager {
public:
    PushNotificationManager() = delete;

    // False until granted, as on a device that asks before the first notification.
    [[nodiscard]] static bool HasNotificationPermission(const Activity& activity) noexcept;

    // Host side: the player changes the permission; a kept answer is written at once.
    static void SetNotificationPermission(bool granted);
    // Keeps the answer in that file from now on, starting from the answer it holds (none yet: not
    // granted); none keeps it in memory only.
    static void KeepPermissionIn(std::optional<std::filesystem::path> file);
};

}  // namespace platform::android
