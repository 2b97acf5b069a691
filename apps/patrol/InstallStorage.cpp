/*
 * Points the device's answers and the consent SDK's preferences at files in the data folder for
 * the length of a run; Close withdraws both paths, but has no counterpart for following the device
 * profile.
 */
#include "InstallStorage.h"

#include <optional>

#include "platform/android/PushNotificationManager.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/consent/DefaultSharedPreferences.h"

void InstallStorage::Open(const std::filesystem::path& dataFolder) {
    platform::android::PushNotificationManager::KeepPermissionIn(dataFolder / NOTIFICATION_PERMISSION_FILE);
    vendors::consent::DefaultSharedPreferences::KeepIn(dataFolder / SHARED_PREFERENCES_FILE);
    vendors::consent::ConsentInformation::FollowDeviceProfile();
}

void InstallStorage::Close() {
    platform::android::PushNotificationManager::KeepPermissionIn(std::nullopt);
    vendors::consent::DefaultSharedPreferences::KeepIn(std::nullopt);
}
