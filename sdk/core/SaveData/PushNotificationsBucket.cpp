/*
 * Defines the pointer behind GetBucket; it stays null, and each call asks again, until a lookup
 * finds the bucket.
 */
#include "sdk/core/SaveData/PushNotificationsBucket.h"

#include "sdk/core/SaveData/RegisteredBucket.h"

namespace ZRCore::SaveData {

PushNotificationsBucket* PushNotificationsBucket::s_pushnotificationsbucket = nullptr;

PushNotificationsBucket* PushNotificationsBucket::GetBucket() { return RegisteredBucket(s_pushnotificationsbucket); }

}  // namespace ZRCore::SaveData
