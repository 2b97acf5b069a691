#include "sdk/services/PushNotifications/LocalPushNotificationsManager.h"

#include "sdk/core/Umbrella.h"
#include "sdk/services/PushNotifications/AndroidPushNotifications.h"

namespace ZRPushNotifications {

void LocalPushNotificationsManager::Awake() {
    m_localNotificationsProvider = std::make_unique<AndroidPushNotifications>();
    m_localNotificationsProvider->InitializeAuthorizationRequest(m_requestAuthorizationOnAppLaunch);
    ZRCore::Umbrella::InitialisePushNotificationsUmbrella(this);
}

void LocalPushNotificationsManager::Start() { m_localNotificationsProvider->Initialise(); }

void LocalPushNotificationsManager::OnApplicationFocus(bool hasFocus) {
    m_localNotificationsProvider->DoOnApplicationPause(!hasFocus);
}

}  // namespace ZRPushNotifications
