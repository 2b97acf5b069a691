#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/PushNotifications/LocalPushNotificationsManager.h"

namespace ZRCore {

// The local-notifications part of the facade. Guarded twice: nothing happens unless both the
// manager and its notifications provider exist.
class Umbrella::PushNotificationsAccess {
public:
    explicit PushNotificationsAccess(ZRPushNotifications::LocalPushNotificationsManager* pushNotificationManager);

    void CreateLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                     const std::string& messageBody, const std::string& messageId,
                                     const std::string& customData);
    void RequestUserAuthorization();

private:
    // Null when the manager or its provider is missing.
    [[nodiscard]] ZRPushNotifications::LocalPushNotificationsBase* Provider() const;

    engine::Ref<ZRPushNotifications::LocalPushNotificationsManager> m_pushNotificationManager;
};

}  // namespace ZRCore
