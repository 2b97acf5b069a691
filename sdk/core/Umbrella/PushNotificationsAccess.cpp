#include "sdk/core/Umbrella/PushNotificationsAccess.h"

namespace ZRCore {

Umbrella::PushNotificationsAccess::PushNotificationsAccess(
    ZRPushNotifications::LocalPushNotificationsManager* pushNotificationManager)
    : m_pushNotificationManager(pushNotificationManager) {}

void Umbrella::PushNotificationsAccess::CreateLocalPushNotification(std::int64_t inMilliseconds,
                                                                    const std::string& title,
                                                                    const std::string& messageBody,
                                                                    const std::string& messageId,
                                                                    const std::string& customData) {
    if (auto* provider = Provider())
        provider->SendLocalPushNotification(inMilliseconds, title, messageBody, messageId, customData);
}

void Umbrella::PushNotificationsAccess::RequestUserAuthorization() {
    if (auto* provider = Provider()) provider->RequestUserAuthorization();
}

ZRPushNotifications::LocalPushNotificationsBase* Umbrella::PushNotificationsAccess::Provider() const {
    return m_pushNotificationManager ? m_pushNotificationManager->NotificationsProvider() : nullptr;
}

}  // namespace ZRCore
