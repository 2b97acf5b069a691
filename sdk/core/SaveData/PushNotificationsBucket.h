#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// The notification permission and the scheduled local notifications; registered by the game first of its buckets.
class PushNotificationsBucket final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "PUSH_NOTIFICATIONS";

    ZR_BUCKET_KEY(KeyBool, PUSH_NOTIFICATION_ENABLED, "PUSH_NOTIFICATION_ENABLED", PushNotificationEnabled)
    ZR_BUCKET_KEY(KeyBool, PUSH_NOTIFICATION_ANSWERED, "PUSH_NOTIFICATION_ANSWERED", PushNotificationAnswered)
    ZR_BUCKET_KEY(KeyString, SCHEDULED_PUSH_NOTIFICATIONS, "SCHEDULED_PUSH_NOTIFICATIONS", ScheduledPushNotifications)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static PushNotificationsBucket* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static PushNotificationsBucket* s_pushnotificationsbucket;
};

}  // namespace ZRCore::SaveData
