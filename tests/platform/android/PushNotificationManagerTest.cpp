// The device's notification permission, kept with the install: a later run of the same install
// finds the answer the player gave, as a phone keeps it.

#include <gtest/gtest.h>

#include "platform/android/Activity.h"
#include "platform/android/PushNotificationManager.h"
#include "platform/os/Files.h"
#include "tests/support/TempFolder.h"

namespace platform::android {
namespace {

bool Granted() { return PushNotificationManager::HasNotificationPermission(Activity::current()); }

TEST(PushNotificationManagerTest, AKeptAnswerIsFoundByTheNextRunAndAnUnkeptOneIsNot) {
    const zrtest::TempFolder folder;
    const auto file = folder.Path() / "notification_permission";
    PushNotificationManager::KeepPermissionIn(file);
    EXPECT_FALSE(Granted()) << "a new install has not been granted the permission";
    PushNotificationManager::SetNotificationPermission(true);

    PushNotificationManager::KeepPermissionIn(std::nullopt);  // the run ends
    PushNotificationManager::SetNotificationPermission(false);  // in memory only
    PushNotificationManager::KeepPermissionIn(file);
    EXPECT_TRUE(Granted());

    PushNotificationManager::SetNotificationPermission(false);  // turned off in the device settings
    PushNotificationManager::KeepPermissionIn(file);
    EXPECT_FALSE(Granted());
    PushNotificationManager::KeepPermissionIn(std::nullopt);
}

TEST(PushNotificationManagerTest, AFileHoldingNoAnswerCountsAsNotGranted) {
    const zrtest::TempFolder folder;
    const auto file = folder.Path() / "notification_permission";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "yes please"));
    PushNotificationManager::SetNotificationPermission(true);
    PushNotificationManager::KeepPermissionIn(file);
    EXPECT_FALSE(Granted());
    PushNotificationManager::KeepPermissionIn(std::nullopt);
}

}  // namespace
}  // namespace platform::android
