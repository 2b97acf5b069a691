#include "platform/android/PushNotificationManager.h"

namespace platform::android {
namespace {

bool s_granted = false;

}  // namespace

bool PushNotificationManager::HasNotificationPermission(const Activity& /*activity*/) noexcept { return s_granted; }

void PushNotificationManager::SetNotificationPermission(bool granted) noexcept { s_granted = granted; }

}  // namespace platform::android
